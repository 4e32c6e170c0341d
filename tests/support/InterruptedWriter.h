#pragma once
// A writer of a shared block caught in the middle of a write, as one that hangs or is killed while it
// copies leaves the block. A forked child takes the block over and copies the block's own bytes back
// onto it from a buffer whose last byte lies on an unreadable page; the fault stops it inside that
// copy, holding the block, until the test kills it with SIGKILL.

#include "platform/system/SharedMemory.h"

#include <csignal>
#include <cstddef>
#include <span>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

class InterruptedWriter {
public:
    // Returns once the child is stopped inside its write (or has failed to get there).
    explicit InterruptedWriter(const std::string& blockName) {
        int stopped[2];
        if (pipe(stopped) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(stopped[0]);
            _exit(WriteUntilStopped(blockName, stopped[1]));
        }
        close(stopped[1]);
        char reached = 0;
        m_inside = m_pid > 0 && read(stopped[0], &reached, 1) == 1;
        close(stopped[0]);
    }
    ~InterruptedWriter() { Kill(); }
    InterruptedWriter(const InterruptedWriter&) = delete;
    InterruptedWriter& operator=(const InterruptedWriter&) = delete;

    bool IsInsideWrite() const { return m_inside; }

    // Kills the child where it stands and reaps it; true when it died inside its write.
    bool Kill() {
        if (m_pid <= 0)
            return false;
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        return m_inside && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    static int& StoppedPipe() {
        static int fd = -1;
        return fd;
    }

    static void StopHere(int) {
        const char reached = 1;
        (void)!write(StoppedPipe(), &reached, 1);
        for (;;)
            pause();
    }

    static int WriteUntilStopped(const std::string& blockName, int stopped) {
        const std::size_t size = SharedMemory::Attach(blockName).Size();
        if (size < 2)
            return 1;
        SharedMemory writer = SharedMemory::Create(blockName, size);
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t readable = (size + page - 1) / page * page;
        void* pages =
            mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            return 2;
        std::byte* guard = static_cast<std::byte*>(pages) + readable;
        if (mprotect(guard, page, PROT_NONE) != 0)
            return 2;
        const std::span<std::byte> source(guard - (size - 1), size);
        if (!writer.Read(0, source.first(size - 1)))
            return 3;
        StoppedPipe() = stopped;
        signal(SIGSEGV, StopHere);
        writer.Write(0, source);
        return 4; // the copy never reached the unreadable page
    }

    pid_t m_pid = -1;
    bool m_inside = false;
};
