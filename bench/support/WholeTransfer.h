/*
 * Repeats read or write until the full size has passed, because one call on a socket may move only
 * part of it.
 */
#pragma once
// Whole blocks over a blocking descriptor, for the benchmarks' bare socket yardsticks.

#include <cstddef>
#include <unistd.h>

inline bool ReadAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t count = read(fd, bytes, size);
        // Zero, the end of the stream, fails like an error: a partial block is no success.
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

inline bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t count = write(fd, bytes, size);
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}
