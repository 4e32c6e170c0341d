#pragma once
// Reads a secret (the broker password) from a file only its owner may read: a regular file of this
// user, mode 0600 or stricter, small, the secret on its first line. Anything else is refused with a
// reason that names the file and never its content.

#include <optional>
#include <string>

class SecretFile {
public:
    static constexpr std::size_t MaxSize = 4096;

    // True when `path` is a regular file of this user that nobody else may read or write; `reason`
    // says why not. Used for any file that holds a secret.
    static bool IsPrivate(const std::string& path, std::string& reason);
    // The first line of the file, without its line end.
    static std::optional<std::string> ReadFirstLine(const std::string& path, std::string& reason);
};
