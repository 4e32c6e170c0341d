/*
 * Swaps in a fresh session name and an in-memory registry for the lifetime of one object. The
 * constructor saves what was there before; the destructor puts it back and removes the runtime
 * folder and shared memory kept under its own name. Nested sessions must end in reverse order,
 * since each restores what it found.
 */
#include "platform/system/TemporarySession.h"

#include "platform/base/SessionScope.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"
#include "platform/system/SharedMemory.h"

#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FreshName(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // Prefix "test" in process 4321 first gives "test-4321-0"; the atomic counter keeps names
    // apart across threads.
    return prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder's own entries, then the folder; a link in its place is not followed.
void RemoveFolderAndFiles(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // From here the stream owns fd and closedir closes it; the explicit close is for a failed
    // fdopendir.
    DIR* const folder = fdopendir(fd);
    if (folder == nullptr) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        // Flag 0 does not remove subfolders; if one is present, the rmdir below fails and the
        // folder stays.
        if (name != "." && name != "..")
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(folder);
    rmdir(path.c_str());
}

} // namespace

// The base folder is looked for now, because later this session may have made it itself.
TemporarySession::TemporarySession(const std::string& prefix, MadeBase madeBase)
    : m_previousName(SessionScope::Name())
    , m_name(FreshName(prefix))
    , m_previousRegistry(Registry::Install(std::make_unique<MemoryRegistryBackend>()))
    , m_removeBase(madeBase == MadeBase::RemoveIfEmpty && !IsFolder(SessionScope::RuntimeBase())) {
    SessionScope::SetName(m_name);
}

TemporarySession::~TemporarySession() {
    Registry::Install(std::move(m_previousRegistry));
    RemoveRuntimeFiles();
    SessionScope::SetName(m_previousName);
}

void TemporarySession::RemoveRuntimeFiles() const {
    const std::string base = SessionScope::RuntimeBase();
    RemoveFolderAndFiles(base + "/" + m_name);
    SharedMemory::RemoveSessionBlocks(m_name);
    if (m_removeBase)
        rmdir(base.c_str()); // only when empty: another session may have started in it meanwhile
}
