/*
 * Gives each watched process a detached thread that blocks in waitpid and stores the exit code in
 * a shared map, where nullopt means still running. WaitForExit sleeps until the code is there,
 * then removes the entry.
 */
#include "platform/system/ProgramReaper.h"

#include <cerrno>
#include <sys/wait.h>
#include <thread>

ProgramReaper& ProgramReaper::Instance() {
    // Never destroyed: watching threads may outlive main.
    static ProgramReaper* reaper = new ProgramReaper;
    return *reaper;
}

void ProgramReaper::Watch(pid_t processId) {
    {
        std::lock_guard lock(m_mutex);
        // Entered before the thread starts, so that a WaitForExit right after Watch finds the
        // process and a quick end is not overwritten.
        m_programs[processId] = std::nullopt;
    }
    std::thread([this, processId] {
        int status = 0;
        pid_t result = 0;
        do {
            result = waitpid(processId, &status, 0);
        } while (result < 0 && errno == EINTR);
        // A process killed by signal 9 gives 137; a failed waitpid gives -1.
        const int exitCode = result < 0          ? -1
                             : WIFEXITED(status) ? WEXITSTATUS(status)
                                                 : 128 + WTERMSIG(status);
        Ended(processId, exitCode);
    }).detach();
}

void ProgramReaper::Ended(pid_t processId, int exitCode) {
    {
        std::lock_guard lock(m_mutex);
        m_programs[processId] = exitCode;
    }
    m_ended.notify_all();
}

std::optional<int> ProgramReaper::WaitForExit(pid_t processId) {
    std::unique_lock lock(m_mutex);
    if (!m_programs.contains(processId))
        return std::nullopt;
    m_ended.wait(lock, [&] { return m_programs[processId].has_value(); });
    const std::optional<int> exitCode = m_programs[processId];
    m_programs.erase(processId);
    return exitCode;
}
