#pragma once
// Runs a function in a forked child and lets the parent and the child wait for each other at
// numbered steps over a pair of pipes. The child's function returns its exit code.

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

class ChildProcess {
public:
    // The child gets a handle to this object to signal and wait from its side.
    explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
        if (pipe(m_toParent) != 0 || pipe(m_toChild) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(m_toParent[0]);
            close(m_toChild[1]);
            m_isChild = true;
            const int code = body(*this);
            _exit(code);
        }
        close(m_toParent[1]);
        close(m_toChild[0]);
    }

    ~ChildProcess() { Wait(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // Tells the other side that `step` is reached.
    void Signal(char step) {
        const int fd = m_isChild ? m_toParent[1] : m_toChild[1];
        (void)!write(fd, &step, 1);
    }
    // Waits for the other side's next signal; false when it has gone.
    bool WaitFor(char step) {
        const int fd = m_isChild ? m_toChild[0] : m_toParent[0];
        char received = 0;
        return read(fd, &received, 1) == 1 && received == step;
    }

    // The child's exit code, or -1 when it did not exit normally.
    int Wait() {
        if (m_pid <= 0 || m_isChild)
            return -1;
        close(m_toChild[1]);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_exitCode;
    }

    int ExitCode() const { return m_exitCode; }

private:
    int m_toParent[2] = {-1, -1};
    int m_toChild[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_isChild = false;
    int m_exitCode = -1;
};
