#pragma once
// The inlet kernel program as a child process of the host: started by its full path without a shell,
// in the host's session (ORVANTIS_SESSION) with the kernel options the host was given. Its end is seen
// through a process descriptor, so a polling host never blocks and never signals a stranger that
// took over the number of a kernel long gone.

#include "apps/orvantis/watchdog/KernelProcess.h"
#include "platform/system/FileDescriptor.h"

#include <optional>
#include <sys/types.h>
#include <vector>

class KernelChildProcess : public KernelProcess {
public:
    static constexpr const char* ProgramName = "corvan-inletkernel";
    static constexpr int StopLimitMilliseconds = 2000;

    // The kernel program in the folder of this process's own program.
    static std::string ProgramBesideThisOne();

    KernelChildProcess(std::string program, std::vector<std::string> arguments);
    // A kernel still running is stopped (Stop).
    ~KernelChildProcess() override;
    KernelChildProcess(const KernelChildProcess&) = delete;
    KernelChildProcess& operator=(const KernelChildProcess&) = delete;

    bool Start(std::string& error) override;
    bool HasEnded() override;
    void Kill() override;
    std::string Describe() const override;

    // Asks the kernel to end, and kills it when it has not within StopLimitMilliseconds.
    void Stop();
    // Waits until the kernel has ended, at most `milliseconds`; true when it has.
    bool WaitForEnd(int milliseconds);
    pid_t ProcessId() const { return m_processId; }
    // How the last kernel ended: its exit code, or 128 + the signal; nothing while it runs.
    std::optional<int> ExitCode() const { return m_exitCode; }

private:
    void Signal(int signal) const;
    void Collect();

    std::string m_program;
    std::vector<std::string> m_arguments;
    pid_t m_processId = -1;
    FileDescriptor m_process;
    std::optional<int> m_exitCode;
};
