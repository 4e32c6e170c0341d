#pragma once
// A program started without a shell and ended again within a bound: asked to end (SIGTERM), then
// made to (SIGKILL) when it has not within the limit. For the private broker and the tests' hosts.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    static constexpr std::chrono::seconds StopLimit{5};

    ChildProcess() = default;
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `environment` empty: this process's own.
    bool Start(const std::string& program, std::vector<std::string> arguments,
               std::vector<std::string> environment = {});
    // False once it has ended by itself (it is then reaped).
    bool Running();
    void Stop();

private:
    pid_t m_pid = -1;
};
