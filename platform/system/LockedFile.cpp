/*
 * Opens a file, takes its lock, and reads or writes through that one descriptor until the object
 * goes; callers check IsOpen first.
 */
#include "platform/system/LockedFile.h"

#include "platform/system/RegularFileReader.h"

#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

LockedFile::LockedFile(const std::string& path)
    : m_path(path) {
    std::string unusable;
    m_fd = RegularFileReader::Open(path, O_RDWR | O_CREAT, 0600, unusable);
    // A file that could not be locked is closed, so IsOpen answers for both steps.
    if (m_fd.IsOpen() && flock(m_fd.Get(), LOCK_EX) != 0)
        m_fd.Close();
}

LockedFile::~LockedFile() {
    if (m_fd.IsOpen())
        flock(m_fd.Get(), LOCK_UN);
}

bool LockedFile::Read(std::size_t maxSize, std::string& content) const {
    std::string unusable;
    return RegularFileReader::ReadOpen(m_fd.Get(), m_path, maxSize, content, unusable);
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
