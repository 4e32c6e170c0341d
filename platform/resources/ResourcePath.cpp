/*
 * Turns a file name from a script into a clean relative path: separators are unified, absolute
 * names refused, and the remaining components appended to the including file's folder.
 */
#include "platform/resources/ResourcePath.h"

#include <vector>

namespace {

// The name must not be empty, since front() needs a character; Resolve checks that first.
bool IsAbsolute(const std::string& name) {
    const bool driveLetter = name.size() >= 2 && name[1] == ':';
    return name.front() == '/' || driveLetter;
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> components;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            components.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last component is added even when empty, so "a/" gives "a" and "", and Resolve drops the
    // empty one.
    components.push_back(current);
    return components;
}

} // namespace

std::optional<std::string> ResourcePath::Resolve(const std::string& fromFile, const std::string& name) {
    if (name.empty())
        return std::nullopt;
    std::string slashed = name;
    // Done before the checks below, so that "\x" and "..\x" are recognised too.
    for (char& c : slashed) {
        if (c == '\\')
            c = '/';
    }
    if (IsAbsolute(slashed))
        return std::nullopt;
    const std::string directory = Directory(fromFile);
    std::string result = directory;
    for (const std::string& component : SplitComponents(slashed)) {
        // Refused wherever it appears, even in "a/../b", which would stay inside.
        if (component == "..")
            return std::nullopt;
        if (component.empty() || component == ".")
            continue;
        // From "res/app.rc", the name ".\img\a.bmp" becomes "res/img/a.bmp".
        result += (result.empty() ? "" : "/") + component;
    }
    // Nothing was appended, as for "." or "./", so the name denotes no file.
    if (result.size() == directory.size())
        return std::nullopt;
    return result;
}

std::string ResourcePath::Directory(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
