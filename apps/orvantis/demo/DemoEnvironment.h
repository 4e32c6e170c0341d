#pragma once
// What the scripted session runs in, so that it sees nothing of a person's own host and leaves its
// results in one folder: the folder itself (the results of an earlier session removed), a session of
// its own, a fresh registry file and settings file in the folder (so the host starts as for the first
// time), and the kernel's log and faults. Where the environment names no runtime folder (a root shell
// in a container), the session gets a private one of its own for as long as it runs, as a desktop
// login would give it, and Qt need not guess one.

#include "platform/system/TemporarySession.h"

#include <memory>
#include <string>

struct KernelOptions;

class DemoEnvironment {
public:
    static constexpr int ShortTickMilliseconds = 1000;

    DemoEnvironment() = default;
    ~DemoEnvironment();
    DemoEnvironment(const DemoEnvironment&) = delete;
    DemoEnvironment& operator=(const DemoEnvironment&) = delete;

    // False with `error` set when the folder cannot be made or cleared.
    bool Prepare(const std::string& folder, std::string& error);
    // The kernel logs into the folder and raises the session's faults unless it was given its own.
    void Configure(KernelOptions& kernel, bool shortForm) const;
    const std::string& Folder() const { return m_folder; }

private:
    // A runtime folder made here when there was none, removed again at the end.
    void ProvideRuntimeFolder();

    std::string m_folder;
    std::string m_madeRuntime;
    std::unique_ptr<TemporarySession> m_session;
};
