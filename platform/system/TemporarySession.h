#pragma once
// A session of its own for a run that must leave nothing behind (a test, the viewer): a fresh
// session name, so nothing of another session is seen or changed, and an in-memory registry. When it
// goes, the session's runtime folder with its files and its shared memory blocks go too, and the
// previous name and registry come back.

#include "platform/system/RegistryBackend.h"

#include <memory>
#include <string>

class TemporarySession {
public:
    // The folder of all sessions, when this run made it: kept (runs in parallel, like tests, then
    // never lose it under a session starting), or removed if it is empty again.
    enum class MadeBase { Keep, RemoveIfEmpty };

    // The name is "<prefix>-<process id>-<count>".
    explicit TemporarySession(const std::string& prefix, MadeBase madeBase = MadeBase::Keep);
    ~TemporarySession();
    TemporarySession(const TemporarySession&) = delete;
    TemporarySession& operator=(const TemporarySession&) = delete;

    const std::string& Name() const { return m_name; }

private:
    void RemoveRuntimeFiles() const;

    std::string m_previousName;
    std::string m_name;
    std::unique_ptr<RegistryBackend> m_previousRegistry;
    bool m_removeBase = false;
};
