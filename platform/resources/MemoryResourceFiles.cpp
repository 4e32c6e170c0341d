/*
 * Keeps file contents in a map under their exact path strings, text being stored as its bytes, and
 * hands out copies.
 */
#include "platform/resources/MemoryResourceFiles.h"

void MemoryResourceFiles::Add(const std::string& path, std::vector<std::uint8_t> bytes) {
    // Adding a path again replaces its earlier bytes.
    m_files[path] = std::move(bytes);
}

void MemoryResourceFiles::Add(const std::string& path, const std::string& text) {
    Add(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<std::uint8_t>> MemoryResourceFiles::Read(const std::string& path) const {
    const auto found = m_files.find(path);
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}
