/*
 * Appends the text of errno to what failed, so call it before errno can change.
 */
#include "platform/system/SystemError.h"

#include <cerrno>
#include <cstring>

std::string SystemError(const std::string& what) {
    // Copied first, since building the string may change errno.
    const int error = errno;
    return what + ": " + std::strerror(error);
}

std::string SystemError(const std::string& what, const std::string& path) {
    const int error = errno;
    return what + " '" + path + "': " + std::strerror(error);
}
