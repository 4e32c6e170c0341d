#pragma once
// Collects the end of every program StartProgram started, so none lingers as a zombie, and keeps its
// exit status for whoever asks.

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <sys/types.h>

class ProgramReaper {
public:
    static ProgramReaper& Instance();

    // Waits for the process on a thread of its own.
    void Watch(pid_t processId);
    // Blocks until the watched process has ended: its exit code, 128 + the signal when killed;
    // nullopt for a process not watched (or already waited for).
    std::optional<int> WaitForExit(pid_t processId);

private:
    ProgramReaper() = default;
    void Ended(pid_t processId, int exitCode);

    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::map<pid_t, std::optional<int>> m_programs;
};
