/*
 * Joins a relative path to a fixed folder and reads that file whole, giving nothing when it cannot
 * be opened or read.
 */
#include "platform/resources/DirectoryResourceFiles.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

DirectoryResourceFiles::DirectoryResourceFiles(std::string folder)
    : m_folder(std::move(folder)) {}

std::optional<std::vector<std::uint8_t>> DirectoryResourceFiles::Read(const std::string& path) const {
    const std::string fullPath = m_folder.empty() ? path : m_folder + "/" + path;
    struct stat info {};
    // Some platforms let a directory be opened as a stream, so only regular files, or links to
    // them, get past here.
    if (stat(fullPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::ifstream stream(fullPath, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return bytes;
}
