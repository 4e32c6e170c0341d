/*
 * Caches the result of getpid in an atomic, where 0 means not yet asked; a fork handler sets it
 * back to 0 in the child, so the next call asks again.
 */
#include "platform/system/CurrentProcess.h"

#include <atomic>
#include <pthread.h>
#include <unistd.h>

namespace {

std::atomic<pid_t> knownProcess{0};

void ForgetProcess() {
    knownProcess.store(0, std::memory_order_relaxed);
}

} // namespace

pid_t CurrentProcessId() {
    pid_t known = knownProcess.load(std::memory_order_relaxed);
    if (known == 0) {
        static const bool watchingForks = pthread_atfork(nullptr, nullptr, &ForgetProcess) == 0;
        (void)watchingForks;
        known = getpid();
        knownProcess.store(known, std::memory_order_relaxed);
    }
    return known;
}
