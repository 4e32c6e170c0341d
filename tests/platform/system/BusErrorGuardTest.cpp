#include "platform/system/BusErrorGuard.h"

#include <csignal>
#include <cstddef>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A mapping of two pages of a file that is then cut to one: the second page is lost.
class CutShortMapping {
public:
    CutShortMapping() {
        const long page = sysconf(_SC_PAGESIZE);
        m_pageSize = static_cast<std::size_t>(page);
        FILE* file = tmpfile();
        if (file == nullptr)
            return;
        const int fd = fileno(file);
        if (ftruncate(fd, 2 * page) == 0) {
            void* mapping = mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (mapping != MAP_FAILED && ftruncate(fd, page) == 0)
                m_bytes = static_cast<volatile unsigned char*>(mapping);
        }
        fclose(file);
    }
    ~CutShortMapping() {
        if (m_bytes != nullptr)
            munmap(const_cast<unsigned char*>(m_bytes), 2 * m_pageSize);
    }

    bool IsMade() const { return m_bytes != nullptr; }
    volatile unsigned char& Kept() { return m_bytes[0]; }
    volatile unsigned char& Lost() { return m_bytes[m_pageSize]; }

private:
    std::size_t m_pageSize = 0;
    volatile unsigned char* m_bytes = nullptr;
};

TEST(BusErrorGuard, AnAccessThatMeetsALostPageFailsAndTheProcessGoesOn) {
    CutShortMapping mapping;
    ASSERT_TRUE(mapping.IsMade());
    bool reachedEnd = false;
    EXPECT_FALSE(BusErrorGuard::Run([&] {
        mapping.Lost() = 1;
        reachedEnd = true;
    }));
    EXPECT_FALSE(reachedEnd);

    // The guard holds again after a caught error, and an access on kept pages succeeds.
    EXPECT_FALSE(BusErrorGuard::Run([&] { mapping.Lost() = 2; }));
    EXPECT_TRUE(BusErrorGuard::Run([&] { mapping.Kept() = 3; }));
    EXPECT_EQ(mapping.Kept(), 3);
}

TEST(BusErrorGuard, ABusErrorOutsideAGuardStillEndsTheProcess) {
    // The guard's handler is installed before the child is made.
    CutShortMapping mapping;
    ASSERT_TRUE(mapping.IsMade());
    ASSERT_FALSE(BusErrorGuard::Run([&] { mapping.Lost() = 1; }));
    const pid_t child = fork();
    if (child == 0) {
        mapping.Lost() = 1;
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The handler that was there before has it: the system's ends the process with the signal, a
    // sanitizer's reports it and exits with an error.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child carried on";
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGBUS);
    }
}

} // namespace
