/*
 * Compares two names for equality by length and then character by character, folding A to Z to
 * lower case.
 */
#include "platform/resources/TextCase.h"

#include <algorithm>

namespace {

// Folds by range instead of std::tolower, so the result ignores the locale and negative char
// values pass through unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// The length test must come first: std::equal takes its length from `a` alone and would read past
// a shorter `b`.
bool TextCase::EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}
