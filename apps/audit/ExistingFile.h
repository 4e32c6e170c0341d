#pragma once
// A file that may or may not be there: nothing when there is none, its text when it is a regular file
// within the size, a failure with the reason for anything else.

#include <cstddef>
#include <optional>
#include <string>

class ExistingFile {
public:
    static bool Read(const std::string& path, std::size_t maxSize, std::optional<std::string>& text,
                     std::string& reason);
};
