#pragma once
// Reads a file that anyone may have put at a path. Only a regular file is read: the path is opened
// without waiting (a FIFO without a writer would block the open, a device could be read forever), its
// type is checked on the open descriptor, and no more than a given size is read. Every refusal names
// the path and the reason.
//
//     std::string text, reason;
//     if (!RegularFileReader::Read(path, 1 << 20, text, reason)) ...

#include "platform/system/FileDescriptor.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

class RegularFileReader {
public:
    // The whole file into text; text is left as it was on failure.
    static bool Read(const std::string& path, std::size_t maxSize, std::string& text, std::string& reason);
    // Opens path with `flags` (O_RDONLY, or O_RDWR | O_CREAT with `createMode`) without blocking and
    // keeps it only when it is a regular file; a closed descriptor and the reason otherwise.
    static FileDescriptor Open(const std::string& path, int flags, mode_t createMode, std::string& reason);
    // The whole of an open regular file from its start, wherever its offset stands.
    static bool ReadOpen(int fd, const std::string& path, std::size_t maxSize, std::string& text,
                         std::string& reason);
    // At most `limit` bytes of an open file from its start, however large it is.
    static bool ReadStart(int fd, const std::string& path, std::size_t limit, std::string& text,
                          std::string& reason);
};
