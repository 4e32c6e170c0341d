/*
 * Loads a regular file into a string under a size cap. Read opens the path and hands the
 * descriptor to ReadOpen, which checks the reported size and lets ReadStart do the copying. Each
 * step returns failure with a reason, and the caller's text is replaced only once a step has fully
 * succeeded.
 */
#include "platform/system/RegularFileReader.h"

#include "platform/system/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TooLarge(const std::string& path, std::size_t maxSize) {
    return "'" + path + "' is larger than " + std::to_string(maxSize) + " bytes";
}

} // namespace

bool RegularFileReader::Read(const std::string& path, std::size_t maxSize, std::string& text,
                             std::string& reason) {
    const FileDescriptor fd = Open(path, O_RDONLY, 0, reason);
    return fd.IsOpen() && ReadOpen(fd.Get(), path, maxSize, text, reason);
}

FileDescriptor RegularFileReader::Open(const std::string& path, int flags, mode_t createMode,
                                       std::string& reason) {
    if (path.empty()) {
        reason = "no file name was given";
        return FileDescriptor();
    }
    // O_NOCTTY keeps a terminal at this path from becoming the controlling one; O_CLOEXEC keeps
    // the descriptor out of programs started later.
    FileDescriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, createMode));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0) {
        reason = SystemError("cannot open", path);
        return FileDescriptor();
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "'" + path + "' is not a regular file";
        return FileDescriptor();
    }
    return fd;
}

bool RegularFileReader::ReadOpen(int fd, const std::string& path, std::size_t maxSize, std::string& text,
                                 std::string& reason) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = SystemError("cannot read", path);
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxSize) {
        reason = TooLarge(path, maxSize);
        return false;
    }
    // The file may grow while it is read, so the cap holds for what is read, not only for its size.
    std::string contents;
    // One byte beyond the cap is requested to expose growth: with maxSize 10, a file now 12 bytes
    // long yields 11 and is refused below. At the largest size_t, maxSize + 1 wraps to 0, so max
    // keeps the cap itself.
    if (!ReadStart(fd, path, std::max(maxSize, maxSize + 1), contents, reason))
        return false;
    if (contents.size() > maxSize) {
        reason = TooLarge(path, maxSize);
        return false;
    }
    text = std::move(contents);
    return true;
}

bool RegularFileReader::ReadStart(int fd, const std::string& path, std::size_t limit, std::string& text,
                                  std::string& reason) {
    std::string contents;
    char buffer[65536];
    while (contents.size() < limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit - contents.size());
        // The bytes gathered so far are the next position, so short reads resume correctly and the
        // descriptor's own offset never moves.
        const ssize_t got = ::pread(fd, buffer, wanted, static_cast<off_t>(contents.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = SystemError("cannot read", path);
            return false;
        }
        // End of file before the limit is a success; an empty file gives an empty text.
        if (got == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    text = std::move(contents);
    return true;
}
