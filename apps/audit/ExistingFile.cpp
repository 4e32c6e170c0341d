#include "apps/audit/ExistingFile.h"

#include "platform/system/RegularFileReader.h"

#include <cerrno>
#include <sys/stat.h>

bool ExistingFile::Read(const std::string& path, std::size_t maxSize, std::optional<std::string>& text,
                        std::string& reason) {
    struct stat info {};
    // A link to nothing is no file, as it is to the writer that saves through it.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        text.reset();
        return true;
    }
    std::string read;
    if (!RegularFileReader::Read(path, maxSize, read, reason))
        return false;
    text = std::move(read);
    return true;
}
