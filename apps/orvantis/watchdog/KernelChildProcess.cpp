#include "apps/orvantis/watchdog/KernelChildProcess.h"

#include "apps/inletkernel/KernelOptions.h"
#include "platform/base/SessionScope.h"
#include "platform/system/StartProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Through the system calls themselves: some C library headers of the same release declare the
// wrappers without C linkage, so a program calling them links on one machine and not on another.
int OpenProcessDescriptor(pid_t processId) {
    return static_cast<int>(syscall(SYS_pidfd_open, processId, 0U));
}

void SendSignalThrough(int processDescriptor, int signal) {
    syscall(SYS_pidfd_send_signal, processDescriptor, signal, nullptr, 0U);
}

} // namespace

KernelChildProcess::KernelChildProcess(std::string program, std::vector<std::string> arguments)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments)) {}

KernelChildProcess::~KernelChildProcess() {
    Stop();
}

std::string KernelChildProcess::ProgramBesideThisOne() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / ProgramName).string();
}

bool KernelChildProcess::Start(std::string& error) {
    if (!HasEnded()) {
        error = "the kernel runs already (" + Describe() + ")";
        return false;
    }
    const ProgramStart started =
        StartProgram(m_program, m_arguments,
                     {{"ORVANTIS_SESSION", SessionScope::Name()},
                      {KernelOptions::HostProcessVariable, std::to_string(getpid())}});
    if (!started) {
        error = started.error;
        return false;
    }
    m_processId = started.processId;
    m_exitCode.reset();
    // Made right after the start, before anyone else can wait for the child; a child that has
    // already ended and been collected leaves no descriptor and counts as ended.
    m_process = FileDescriptor(OpenProcessDescriptor(m_processId));
    if (m_process.IsOpen())
        return true;
    const int reason = errno;
    if (reason == ESRCH) {
        Collect();
        return true;
    }
    // A kernel the host cannot watch would run on unseen: it goes at once (still our child, so
    // its number is its own until it is collected).
    error = std::string("the kernel cannot be watched: ") + std::strerror(reason);
    kill(m_processId, SIGKILL);
    Collect();
    return false;
}

bool KernelChildProcess::HasEnded() {
    if (!m_process.IsOpen())
        return true;
    pollfd ended{m_process.Get(), POLLIN, 0};
    if (poll(&ended, 1, 0) <= 0)
        return false;
    Collect();
    return true;
}

bool KernelChildProcess::WaitForEnd(int milliseconds) {
    if (!m_process.IsOpen())
        return true;
    pollfd ended{m_process.Get(), POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&ended, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && HasEnded();
}

void KernelChildProcess::Collect() {
    m_process.Close();
    // The process has ended: the background collector has it at once.
    if (m_processId > 0)
        m_exitCode = WaitForProgramExit(m_processId);
}

void KernelChildProcess::Signal(int signal) const {
    if (m_process.IsOpen())
        SendSignalThrough(m_process.Get(), signal);
}

void KernelChildProcess::Kill() {
    Signal(SIGKILL);
}

void KernelChildProcess::Stop() {
    if (HasEnded())
        return;
    Signal(SIGTERM);
    if (WaitForEnd(StopLimitMilliseconds))
        return;
    Kill();
    WaitForEnd(StopLimitMilliseconds);
}

std::string KernelChildProcess::Describe() const {
    return "process " + std::to_string(m_processId);
}
