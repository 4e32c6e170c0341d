#pragma once
// Paths a hostile folder may hold where a file is expected: a FIFO nobody writes to, a folder, a file
// larger than a reader takes.

#include "tests/support/TestFiles.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/stat.h>

inline std::string MakeFifo(const std::string& path) {
    ::mkfifo(path.c_str(), 0600);
    return path;
}

inline std::string MakeFolder(const std::string& path) {
    std::filesystem::create_directory(path);
    return path;
}

inline std::string MakeOversizeFile(const std::string& path, std::size_t size) {
    WriteFile(path, std::string(size, ' '));
    return path;
}
