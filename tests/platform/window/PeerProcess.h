#pragma once
// A session of real processes for a test: a fresh session name, this process's window session on the
// real clock, and peer programs (SessionPeerMain.cpp) started in it. Waiting for a peer pumps this
// process's messages and ends after a generous limit, so a broken peer fails the test, never hangs it.

#include "platform/system/TemporarySession.h"
#include "platform/window/CWindowSession.h"

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class CrossProcessSession {
public:
    CrossProcessSession();
    ~CrossProcessSession();
    CWindowSession& Session() { return *m_session; }
    const std::string& Name() const { return m_temporary.Name(); }
    // Runs this process's messages until `done` says so; false when the limit came first.
    bool PumpUntil(const std::function<bool()>& done);

private:
    TemporarySession m_temporary{"xproc"};
    std::unique_ptr<CWindowSession> m_previous;
    CWindowSession* m_session = nullptr;
};

class PeerProcess {
public:
    // Starts the peer program with the session's name and `arguments`.
    PeerProcess(CrossProcessSession& session, const std::vector<std::string>& arguments);
    // Kills the peer if it still runs.
    ~PeerProcess();

    pid_t Id() const { return m_id; }
    bool Started() const { return m_id > 0; }
    // A serving peer's window, once it is there (null when it never came).
    HWND WaitForWindow(const std::string& title);
    // Pumps until the peer has ended: its exit code, or -1 when it did not end within the limit.
    int WaitForExit();
    void Kill();

private:
    CrossProcessSession& m_session;
    pid_t m_id = -1;
    std::optional<int> m_exit;
};
