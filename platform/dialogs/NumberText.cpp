/*
 * Converts numbers through <charconv>. Both parsers strip the padding and then require the rest to
 * be consumed completely, so "12abc" is refused and not read as 12.
 */
#include "platform/dialogs/NumberText.h"

#include "platform/base/AsciiText.h"

#include <charconv>
#include <cmath>

namespace {

// The number as from_chars reads it: without surrounding blanks or a leading '+', which an edit field
// may hold.
std::string_view Unpadded(std::string_view text) {
    text = AsciiText::Trimmed(text, " \t");
    // from_chars accepts no '+'. It is removed only before something other than a sign, so "+-5"
    // still fails instead of becoming -5, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

} // namespace

std::string NumberText::FromReal(double value, int significantDigits) {
    // Ample for 15 digits, where the longest form, such as -1.23456789012345e-100, has 22
    // characters. to_chars writes no terminator, so the end comes from `result.ptr`.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return std::string(buffer, result.ptr);
}

std::optional<long long> NumberText::ParseInteger(std::string_view text) {
    const std::string_view digits = Unpadded(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<double> NumberText::ParseReal(std::string_view text) {
    const std::string_view number = Unpadded(text);
    // Only plain decimal notation: no hexadecimal, infinity or NaN spellings.
    if (number.empty() || number.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // The character test lets "1-2" through; it fails here because reading stops at the '-'.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
