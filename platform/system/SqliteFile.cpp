#include "platform/system/SqliteFile.h"

#include "platform/system/RegistryError.h"
#include "platform/system/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first 16 bytes of every SQLite database, the zero included.
constexpr char DatabaseHeader[] = "SQLite format 3";

[[noreturn]] void Unavailable(const std::string& message) {
    throw RegistryError(RegistryError::Kind::Unavailable, message);
}

void MakeFolders(const std::string& filePath) {
    for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos;
         slash = filePath.find('/', slash + 1)) {
        const std::string folder = filePath.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            Unavailable(SystemError("cannot create folder " + folder));
    }
}

// SQLite takes a file of one byte for an empty database; only a file that starts as one is opened.
void CheckDatabaseHeader(int fd, const std::string& file) {
    char header[sizeof DatabaseHeader] = {};
    if (pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header, DatabaseHeader, sizeof header) != 0)
        throw RegistryError(RegistryError::Kind::Corrupt, file + " is not a database");
}

void CheckExistingFile(int fd, const std::string& file) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        Unavailable(SystemError("cannot read " + file));
    if (!S_ISREG(info.st_mode))
        Unavailable(file + " is not a regular file");
    if (info.st_uid != geteuid())
        Unavailable(file + " belongs to another user");
    if ((info.st_mode & 077) != 0 && fchmod(fd, info.st_mode & 0700) != 0)
        Unavailable(SystemError("cannot restrict the mode of " + file));
    if (info.st_size != 0)
        CheckDatabaseHeader(fd, file);
}

} // namespace

void SqliteFile::Prepare(const std::string& path, const std::string& what) {
    const std::string file = what + " " + path;
    MakeFolders(path);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // The umask may have narrowed the mode; it must not be anything but 0600.
        const bool modeSet = fchmod(fd, 0600) == 0;
        close(fd);
        if (!modeSet)
            Unavailable(SystemError("cannot set the mode of " + file));
        return;
    }
    if (errno != EEXIST)
        Unavailable(SystemError("cannot create " + file));
    // Without blocking, so that a FIFO in its place cannot hold the open.
    const int existing = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (existing < 0)
        Unavailable(SystemError("cannot read " + file));
    try {
        CheckExistingFile(existing, file);
    } catch (...) {
        close(existing);
        throw;
    }
    close(existing);
}
