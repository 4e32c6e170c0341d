#pragma once
// A settings file in the INI form: "[Section]" lines, "key = value" lines below them, and comment lines
// starting with ';' or '#'. Section and key names match without regard to ASCII case; blanks around
// names and values are ignored, and one pair of double quotes around a value is removed. The first
// occurrence of a key in a section wins; a section named twice continues where it left off. Lines that
// are neither are skipped. A ';' or '#' inside a value belongs to the value.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    // A settings file is small; anything larger is refused.
    static constexpr std::size_t maxFileSize = 1024 * 1024;

    // nullopt, with the reason, when the path names no readable regular file of at most maxFileSize.
    static std::optional<IniFile> Load(const std::string& path, std::string& reason);
    static IniFile Parse(std::string_view text);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

private:
    struct Entry {
        std::string section; // folded
        std::string key;     // folded
        std::string value;
    };

    std::vector<Entry> m_entries;
};
