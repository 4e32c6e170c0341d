#pragma once
// Case folding, comparison and trimming of ASCII text, the one place the platform and host do it.
// Only 'A'-'Z' and 'a'-'z' change case, whatever the process locale, so names stored in one place
// match in another.

#include <string>
#include <string_view>

class AsciiText {
public:
    static char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }
    static char Upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
    // A lower-case copy: the key under which a name is stored and looked up.
    static std::string Folded(std::string_view text);
    static std::string Raised(std::string_view text);

    static bool EqualNoCase(std::string_view a, std::string_view b);
    // -1, 0 or 1, ordering by folded bytes; a prefix comes first.
    static int CompareNoCase(std::string_view a, std::string_view b);
    static bool LessNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; }
    static bool StartsWithNoCase(std::string_view text, std::string_view prefix);

    // Text without leading and trailing characters out of blanks.
    static std::string_view Trimmed(std::string_view text, std::string_view blanks);
};
