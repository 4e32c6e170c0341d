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
        if (pipe(toParent_) != 0 || pipe(toChild_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(toParent_[0]);
            close(toChild_[1]);
            isChild_ = true;
            const int code = body(*this);
            _exit(code);
        }
        close(toParent_[1]);
        close(toChild_[0]);
    }

    ~ChildProcess() { Wait(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Tells the other side that `step` is reached.
    void Signal(char step) {
        const int fd = isChild_ ? toParent_[1] : toChild_[1];
        (void)!write(fd, &step, 1);
    }
    // Waits for the other side's next signal; false when it has gone.
    bool WaitFor(char step) {
        const int fd = isChild_ ? toChild_[0] : toParent_[0];
        char received = 0;
        return read(fd, &received, 1) == 1 && received == step;
    }

    // The child's exit code, or -1 when it did not exit normally.
    int Wait() {
        if (pid_ <= 0 || isChild_)
            return -1;
        close(toChild_[1]);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode_;
    }

    int ExitCode() const { return exitCode_; }

private:
    int toParent_[2] = {-1, -1};
    int toChild_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool isChild_ = false;
    int exitCode_ = -1;
};
