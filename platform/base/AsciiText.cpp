/*
 * Copies text for case changes, but compares and trims in place through views. Every comparison
 * maps both sides through Lower, so bytes outside A-Z must match exactly.
 */
#include "platform/base/AsciiText.h"

#include <algorithm>

std::string AsciiText::Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), Lower);
    return folded;
}

std::string AsciiText::Raised(std::string_view text) {
    std::string raised(text);
    std::transform(raised.begin(), raised.end(), raised.begin(), Upper);
    return raised;
}

// The size test comes first because std::equal reads as many characters of b as a has.
bool AsciiText::EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int AsciiText::CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Unsigned values put bytes from 0x80 up after ASCII even where char is signed.
        const auto x = static_cast<unsigned char>(Lower(a[i]));
        const auto y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // With the common part equal the shorter text comes first: "ab" against "ABC" gives -1.
    return a.size() < b.size() ? -1 : 1;
}

bool AsciiText::StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The result is a view into text, so it must not outlive those characters; text made only of
// blanks gives an empty view.
std::string_view AsciiText::Trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}
