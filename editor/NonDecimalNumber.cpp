/*
 * Tests how a text begins, comparing its start with three fixed prefixes once leading blanks and
 * one sign are gone. For example "  -0X1F" is cut to "0X1F" and matches, while "+-nan" keeps its
 * second sign and does not.
 */
#include "editor/NonDecimalNumber.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast is needed as tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool StartsWithNonDecimalNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    constexpr std::array<std::string_view, 3> prefixes = {"nan", "inf", "0x"};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [text](std::string_view prefix) { return StartsWithIgnoringCase(text, prefix); });
}
