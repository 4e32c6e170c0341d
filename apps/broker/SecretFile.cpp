/*
 * Hands out the first line of a file as a secret once the file has proved private to the effective
 * user. Both entry points share CheckStat, which judges the stat data and words the refusal:
 * IsPrivate gives it what lstat says of the path, ReadFirstLine what fstat says of the descriptor
 * it then reads from.
 */
#include "apps/broker/SecretFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string LinkRefused(const std::string& path) {
    return path + " is a symbolic link, which is not accepted for a password file: name the file itself";
}

bool CheckStat(const struct stat& info, const std::string& path, std::string& reason) {
    // Only lstat data can show a link here; ReadFirstLine meets one earlier, when its open fails.
    if (S_ISLNK(info.st_mode)) {
        reason = LinkRefused(path);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = path + " is not a regular file";
        return false;
    }
    if (info.st_uid != geteuid()) {
        reason = path + " belongs to another user";
        return false;
    }
    // Any group or other bit refuses the file: 0640 & 077 leaves 040, while 0600 and 0400 leave 0.
    if ((info.st_mode & 077) != 0) {
        reason = path + " holds a secret but others may read it (mode " + Octal(info.st_mode) +
                 "); make it 0600 (chmod 600 " + path + ")";
        return false;
    }
    return true;
}

} // namespace

bool SecretFile::IsPrivate(const std::string& path, std::string& reason) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        reason = path + ": " + std::strerror(errno);
        return false;
    }
    return CheckStat(info, path, reason);
}

std::optional<std::string> SecretFile::ReadFirstLine(const std::string& path, std::string& reason) {
    // Opened without following a link and checked on the open file, so the file read is the file checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW meets a link as ELOOP, which the system words as a loop of links.
        reason = errno == ELOOP ? LinkRefused(path) : path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // O_NONBLOCK let the open return at once even for a FIFO without a writer, so CheckStat can
    // refuse it here instead of the call hanging.
    struct stat info {};
    std::string content;
    bool ok = ::fstat(fd, &info) == 0 && CheckStat(info, path, reason);
    if (ok && info.st_size > static_cast<off_t>(MaxSize)) {
        reason = path + " is too large for a password file";
        ok = false;
    }
    if (ok) {
        // One byte more than allowed, so a file that grew after the size check reads as 4097 bytes
        // and is refused, not silently cut.
        content.resize(MaxSize + 1);
        const ssize_t count = ::read(fd, content.data(), content.size());
        ok = count >= 0 && static_cast<std::size_t>(count) <= MaxSize;
        if (!ok)
            reason = path + " could not be read";
        else
            content.resize(static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    // Cutting at either character makes "abc\r\n" give "abc"; an empty file gives an empty string,
    // not a refusal.
    const std::size_t end = content.find_first_of("\r\n");
    if (end != std::string::npos)
        content.resize(end);
    if (content.find('\0') != std::string::npos) {
        reason = path + " holds a NUL byte";
        return std::nullopt;
    }
    return content;
}
