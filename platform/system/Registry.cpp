/*
 * Holds the process's one backend behind a mutex, which covers the pointer only, not calls made on
 * the backend.
 */
#include "platform/system/Registry.h"

#include "platform/system/SqliteRegistryBackend.h"

#include <mutex>

namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<RegistryBackend>& CurrentBackend() {
    static std::unique_ptr<RegistryBackend> backend;
    return backend;
}

} // namespace

RegistryBackend& Registry::Current() {
    std::lock_guard lock(CurrentMutex());
    std::unique_ptr<RegistryBackend>& backend = CurrentBackend();
    // The pointer is set only after the constructor succeeds; when it throws, the pointer stays
    // empty and the next call tries again.
    if (!backend)
        backend = std::make_unique<SqliteRegistryBackend>(SqliteRegistryBackend::DefaultFilePath());
    return *backend;
}

std::unique_ptr<RegistryBackend> Registry::Install(std::unique_ptr<RegistryBackend> backend) {
    std::lock_guard lock(CurrentMutex());
    CurrentBackend().swap(backend);
    return backend;
}
