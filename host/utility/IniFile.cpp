/*
 * Turns INI text into a flat list of entries in file order and answers lookups by searching it.
 * Load reads the file and hands its text to Parse. Parse stores section and key names folded and
 * Find folds its arguments the same way, so both must keep using Folded.
 */
#include "host/utility/IniFile.h"

#include "platform/base/AsciiText.h"
#include "platform/system/RegularFileReader.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    return AsciiText::Trimmed(text, " \t\r\n");
}

// Sections and keys match without regard to case or the blanks around them.
std::string Folded(std::string_view text) {
    return AsciiText::Folded(Trimmed(text));
}

// The size test keeps a lone '"' from counting as both opening and closing quote.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

bool IsComment(std::string_view line) {
    return line.empty() || line.front() == ';' || line.front() == '#';
}

} // namespace

std::optional<IniFile> IniFile::Load(const std::string& path, std::string& reason) {
    std::string text;
    if (!RegularFileReader::Read(path, maxFileSize, text, reason))
        return std::nullopt;
    return Parse(text);
}

IniFile IniFile::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a '[' at the start of the first line.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    IniFile ini;
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without '\n' empties `text`, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (IsComment(line))
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // Without a ']' the previous section stays current.
            if (close != std::string_view::npos)
                section = Folded(line.substr(1, close - 1));
            continue;
        }
        // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        // Trimming comes before unquoting, so blanks inside the quotes are kept.
        ini.m_entries.push_back({section, Folded(line.substr(0, equals)),
                                 std::string(Unquoted(Trimmed(line.substr(equals + 1))))});
    }
    return ini;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const std::string wantedSection = Folded(section);
    const std::string wantedKey = Folded(key);
    // Parse keeps duplicates; searching forward makes the first one win.
    for (const Entry& entry : m_entries)
        if (entry.section == wantedSection && entry.key == wantedKey)
            return entry.value;
    return std::nullopt;
}
