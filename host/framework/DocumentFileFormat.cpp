/*
 * Packs named byte strings into one text and unpacks them again. Each part's length is written
 * ahead of its bytes, so Read steps over a part by count instead of searching for its end, and
 * stored text may hold line feeds of its own.
 */
#include "host/framework/DocumentFileFormat.h"

#include <charconv>

namespace {

// The line starting at `position`, without its line feed; false when no line feed ends it.
bool ReadLine(const std::string& text, std::size_t& position, std::string& line) {
    const std::size_t end = text.find('\n', position);
    if (end == std::string::npos)
        return false;
    line = text.substr(position, end - position);
    position = end + 1;
    return true;
}

bool ParsePartHeader(const std::string& line, std::string& name, std::size_t& size) {
    // Splitting at the last space lets a name contain spaces: "Pump Data 12" gives "Pump Data" and
    // 12.
    const std::size_t space = line.rfind(' ');
    if (space == std::string::npos || space == 0)
        return false;
    name = line.substr(0, space);
    const char* first = line.data() + space + 1;
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, size);
    // The whole rest must be the number: "12x" leaves end short of last, and an empty or too large
    // number sets the error.
    return error == std::errc() && end == last && first != last;
}

} // namespace

std::string DocumentFileFormat::Write(const Parts& parts) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [name, stored] : parts)
        text += name + " " + std::to_string(stored.size()) + "\n" + stored + "\n";
    return text;
}

BOOL DocumentFileFormat::Read(const std::string& text, Parts& parts, CString& reason) {
    std::size_t position = 0;
    std::string line;
    if (!ReadLine(text, position, line) || line != kHeader) {
        reason = "it is not a document file";
        return FALSE;
    }
    // Filled aside, so a failure part way leaves the caller's list as it was.
    Parts read;
    while (position < text.size()) {
        std::string name;
        std::size_t size = 0;
        if (!ReadLine(text, position, line) || !ParsePartHeader(line, name, size)) {
            reason = "a part of it is damaged";
            return FALSE;
        }
        // Comparing with what is left keeps a huge size from overflowing the sum, and >= reserves
        // a byte for the closing line feed: with 5 bytes left, 4 is the largest size accepted.
        if (size >= text.size() - position || text[position + size] != '\n') {
            reason = CString("the part \"" + name + "\" is cut short");
            return FALSE;
        }
        read.emplace_back(name, text.substr(position, size));
        position += size + 1;
    }
    parts = std::move(read);
    return TRUE;
}
