#include "host/framework/CArchiveS.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CString SystemReason(const std::string& what, const std::string& path) {
    return CString(what + " '" + path + "': " + std::strerror(errno));
}

// Closes the descriptor when the scope ends, whatever path it takes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    // Closes now and reports whether the close itself succeeded.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A fresh name in the target's own folder, so the final rename never crosses file systems.
int CreateTemporaryBeside(const std::filesystem::path& target, std::string& temporaryName) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                 "-" + std::to_string(counter++);
        temporaryName = (FolderOf(target) / name).string();
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

} // namespace

BOOL CArchiveS::ReadFromFile() {
    const std::string path = m_filePath.GetStdString();
    if (path.empty()) {
        m_lastError = "no file name was given";
        return FALSE;
    }
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) {
        m_lastError = SystemReason("cannot open", path);
        return FALSE;
    }
    if (!S_ISREG(info.st_mode)) {
        m_lastError = CString("'" + path + "' is not a regular file");
        return FALSE;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_lastError = SystemReason("cannot read", path);
            return FALSE;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (static_cast<long long>(text.size()) > maxFileSize) {
            m_lastError = CString("'" + path + "' is too large to be a stored document");
            return FALSE;
        }
    }
    m_text = std::move(text);
    return TRUE;
}

BOOL CArchiveS::WriteToFile() {
    return WriteFileAtomically(m_filePath, m_text, m_lastError);
}

BOOL CArchiveS::WriteFileAtomically(const CString& path, const std::string& text, CString& error) {
    const std::filesystem::path target(path.GetStdString());
    if (target.empty() || !target.has_filename()) {
        error = "no file name was given";
        return FALSE;
    }
    std::string temporaryName;
    FileDescriptor fd(CreateTemporaryBeside(target, temporaryName));
    if (fd.Get() < 0) {
        error = SystemReason("cannot create a file in", FolderOf(target).string());
        return FALSE;
    }
    if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
        error = SystemReason("cannot write", temporaryName);
        ::unlink(temporaryName.c_str());
        return FALSE;
    }
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
        error = SystemReason("cannot replace", target.string());
        ::unlink(temporaryName.c_str());
        return FALSE;
    }
    SyncFolder(FolderOf(target));
    return TRUE;
}
