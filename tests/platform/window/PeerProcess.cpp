/*
 * Runs peer programs as real child processes beside a window session installed for this process.
 * Waiting alternates between dispatching messages, testing a condition and pumping the link, so
 * peers can be served meanwhile. A peer is forked with the session's name as its first argument,
 * and its exit is collected once and remembered.
 */
#include "tests/platform/window/PeerProcess.h"

#include "platform/window/WindowApi.h"
#include "tests/platform/window/PeerMessages.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto patience = std::chrono::seconds(20);

} // namespace

CrossProcessSession::CrossProcessSession() {
    auto session = std::make_unique<CWindowSession>();
    m_session = session.get();
    // Install takes ownership and hands back the session it replaces, which the destructor puts
    // back.
    m_previous = CWindowSession::Install(std::move(session));
}

CrossProcessSession::~CrossProcessSession() {
    CWindowSession::Install(std::move(m_previous));
}

bool CrossProcessSession::PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        m_session->DispatchPending();
        if (done())
            return true;
        m_session->Link().Pump(10);
    }
    return done();
}

PeerProcess::PeerProcess(CrossProcessSession& session, const std::vector<std::string>& arguments)
    : m_session(session) {
    std::vector<std::string> all{TEST_PEER_PROGRAM, session.Name()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // These pointers refer to the strings in `all`, which must not change until execv has run.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    m_id = fork();
    if (m_id == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit ends the child without running the parent's exit
        // handlers.
        _exit(127);
    }
}

PeerProcess::~PeerProcess() {
    Kill();
}

HWND PeerProcess::WaitForWindow(const std::string& title) {
    HWND window = nullptr;
    m_session.PumpUntil([&] {
        window = FindWindow(PeerMessages::peerClass, title.c_str());
        return window != nullptr;
    });
    return window;
}

int PeerProcess::WaitForExit() {
    m_session.PumpUntil([&] {
        int status = 0;
        // Once m_exit is set, the process is not waited for again. Death by signal 9 is reported
        // as 128 + 9 = 137.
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
