#pragma once
// Where a resource script and the files it names come from: a folder on disk while developing, or
// the bytes compiled into a library. Paths are relative to the script's folder and '/'-separated;
// ResourcePath has already checked that they stay inside it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ResourceFiles {
public:
    virtual ~ResourceFiles() = default;
    // The file's bytes, or nothing when there is no such file.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const = 0;
};
