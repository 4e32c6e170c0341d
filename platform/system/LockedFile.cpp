#include "platform/system/LockedFile.h"

#include "platform/system/RegularFileReader.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& text, off_t offset) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written =
            pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
        // Zero counts as failure too, or the loop could go round without progress.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A file of the session's own: one name, this user's, readable and writable by them. A link, or a second
// name for it, would make the session's writes land in a file someone else chose.
bool IsOwnFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == getuid() &&
           (info.st_mode & 0600) == 0600;
}

FileDescriptor OpenOwnFile(const std::string& path) {
    std::string unusable;
    FileDescriptor fd = RegularFileReader::Open(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600, unusable);
    struct stat info {};
    if (fd.IsOpen() && (fstat(fd.Get(), &info) != 0 || !IsOwnFile(info)))
        fd.Close();
    return fd;
}

// Whatever else stands at the path is taken away, itself and never what it links to; a folder with all
// in it. False when there is nothing to take away, so the open failed for another reason.
bool RemoveWhatIsNoOwnFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || IsOwnFile(info))
        return false;
    std::error_code failure;
    if (S_ISDIR(info.st_mode))
        return std::filesystem::remove_all(path, failure) > 0;
    return unlink(path.c_str()) == 0;
}

// The whole lines of the first maxSize bytes.
std::size_t WholeLinesLength(const std::string& text, std::size_t maxSize) {
    const std::size_t lastLineFeed = maxSize == 0 ? std::string::npos : text.rfind('\n', maxSize - 1);
    return lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1;
}

} // namespace

LockedFile::LockedFile(const std::string& path)
    : m_path(path) {
    m_fd = OpenOwnFile(path);
    if (!m_fd.IsOpen() && RemoveWhatIsNoOwnFile(path))
        m_fd = OpenOwnFile(path);
    if (m_fd.IsOpen() && flock(m_fd.Get(), LOCK_EX) != 0)
        m_fd.Close();
}

LockedFile::~LockedFile() {
    if (m_fd.IsOpen())
        flock(m_fd.Get(), LOCK_UN);
}

bool LockedFile::Read(std::size_t maxSize, std::string& content) const {
    std::string text;
    std::string unusable;
    if (!RegularFileReader::ReadStart(m_fd.Get(), m_path, std::max(maxSize, maxSize + 1), text, unusable))
        return false;
    if (text.size() > maxSize) {
        text.resize(WholeLinesLength(text, maxSize));
        if (!Replace(text))
            return false;
    }
    content = std::move(text);
    return true;
}

bool LockedFile::Append(const std::string& text) const {
    const off_t end = lseek(m_fd.Get(), 0, SEEK_END);
    return end >= 0 && WriteAll(m_fd.Get(), text, end);
}

bool LockedFile::Replace(const std::string& content) const {
    // The cut comes last and removes the old tail: 3 bytes written over 10 leave 7 old ones until
    // ftruncate.
    return WriteAll(m_fd.Get(), content, 0) && ftruncate(m_fd.Get(), static_cast<off_t>(content.size())) == 0;
}
