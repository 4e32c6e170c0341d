#pragma once
// A session of real processes for a test: a fresh session name and this process's window session on
// the real clock. Waiting for a peer pumps this process's messages and ends after a generous limit, so
// a broken peer fails the test, never hangs it.

#include "platform/system/TemporarySession.h"
#include "platform/window/CWindowSession.h"

#include <functional>
#include <memory>
#include <string>

class CrossProcessSession {
public:
    CrossProcessSession();
    ~CrossProcessSession();
    CrossProcessSession(const CrossProcessSession&) = delete;
    CrossProcessSession& operator=(const CrossProcessSession&) = delete;

    CWindowSession& Session() { return *m_session; }
    const std::string& Name() const { return m_temporary.Name(); }
    // Runs this process's messages until `done` says so; false when the limit came first.
    bool PumpUntil(const std::function<bool()>& done);

private:
    TemporarySession m_temporary{"xproc"};
    std::unique_ptr<CWindowSession> m_previous;
    CWindowSession* m_session = nullptr;
};
