/*
 * Starts the peer with fork and execv, then watches it while the session pumps messages. The
 * constructor sets m_id; WaitForExit or Kill reaps the child and stores the result in m_exit,
 * which keeps either from waiting for or signalling that id again.
 */
#include "tests/support/PeerProcess.h"

#include "platform/window/WindowApi.h"

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

PeerProcess::PeerProcess(CrossProcessSession& session, const std::string& program,
                         const std::vector<std::string>& arguments)
    : m_session(session) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Points into the strings of `all`, which must therefore not change from here until execv.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string name = session.Name();
    m_id = fork();
    if (m_id == 0) {
        // Set after the fork, so this process's own environment stays unchanged.
        setenv("ORVANTIS_SESSION", name.c_str(), 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails; WaitForExit then reports 127.
        _exit(127);
    }
}

PeerProcess::~PeerProcess() {
    Kill();
}

HWND PeerProcess::WaitForWindow(const char* className, const char* title) {
    HWND window = nullptr;
    m_session.PumpUntil([&] {
        window = FindWindow(className, title);
        return window != nullptr;
    });
    return window;
}

int PeerProcess::WaitForExit() {
    m_session.PumpUntil([&] {
        int status = 0;
        // WNOHANG lets the pump go on while the peer runs. An exit with 3 gives 3, a death by
        // SIGKILL 128 + 9 = 137.
        if (!m_exit && m_id > 0 && waitpid(m_id, &status, WNOHANG) == m_id)
            m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_exit.has_value();
    });
    return m_exit.value_or(-1);
}

void PeerProcess::Kill() {
    if (m_id <= 0 || m_exit)
        return;
    kill(m_id, SIGKILL);
    int status = 0;
    waitpid(m_id, &status, 0);
    m_exit = 128 + SIGKILL;
}
