#pragma once
// File names in resource scripts are relative and must stay inside the script's folder: no absolute
// paths, no "..". Backslashes are accepted as separators.

#include <optional>
#include <string>

class ResourcePath {
public:
    // `name` relative to the folder of `fromFile` (itself relative to the script's folder), normalised
    // to '/'-separators; nothing when the name is empty, absolute or leaves the folder.
    static std::optional<std::string> Resolve(const std::string& fromFile, const std::string& name);
    // The folder part of a relative path ("" for a file in the top folder).
    static std::string Directory(const std::string& path);
};
