/*
 * Runs one child at a time and keeps its process id in m_pid, where -1 means none. Running and
 * Stop both reap an ended child and reset m_pid, so an id the system may have given to another
 * process is not signalled.
 */
#include "apps/broker/ChildProcess.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr auto kExitPoll = std::chrono::milliseconds(20);

// The pointers lead into `texts`, which must not change or go away while they are used. The
// closing null marks the end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool ChildProcess::Start(const std::string& program, std::vector<std::string> arguments,
                         std::vector<std::string> environment) {
    if (m_pid > 0)
        return false;
    // By convention argv[0] is the program. It goes in before the pointers are taken, since
    // inserting moves the strings.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(),
                    environment.empty() ? environ : envp.data()) != 0) {
        m_pid = -1;
        return false;
    }
    return true;
}

bool ChildProcess::Running() {
    if (m_pid <= 0)
        return false;
    // With WNOHANG, waitpid returns 0 while the child still runs and its id once it has ended.
    if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

void ChildProcess::Stop() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + StopLimit;
    while (std::chrono::steady_clock::now() < end) {
        if (!Running())
            return;
        std::this_thread::sleep_for(kExitPoll);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
