#pragma once
// Another program started as a process of a test's session (ORVANTIS_SESSION names it), waited for
// while this process's messages run, and killed if it still runs when the test ends.

#include "platform/window/WindowTypes.h"
#include "tests/support/CrossProcessSession.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class PeerProcess {
public:
    PeerProcess(CrossProcessSession& session, const std::string& program,
                const std::vector<std::string>& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    pid_t Id() const { return m_id; }
    // The peer's top-level window of that class and title, once it is there (null when it never came).
    HWND WaitForWindow(const char* className, const char* title);
    // Pumps until the peer has ended: its exit code, 128 + the signal, or -1 when it did not end in time.
    int WaitForExit();
    void Kill();

private:
    CrossProcessSession& m_session;
    pid_t m_id = -1;
    std::optional<int> m_exit;
};
