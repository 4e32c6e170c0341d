/*
 * Turns the typed time into a float in stages: the Init word is replaced by its number, leading
 * blanks are skipped, non-decimal forms are rejected, and the longest decimal prefix is measured
 * and converted. Text after that prefix is ignored, so "2.5 min" gives 2.5.
 */
#include "editor/events/EventTimeText.h"

#include "editor/NonDecimalNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view initText = "Init";

// The length of the decimal number at the start of `text`: sign, digits, point, digits, exponent.
std::size_t DecimalLength(std::string_view text) {
    std::size_t end = 0;
    const auto digits = [&] {
        const std::size_t start = end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        return end - start;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    std::size_t mantissa = digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        mantissa += digits();
    }
    // A sign or point without digits is no number, while "5." and ".5" both pass.
    if (mantissa == 0)
        return 0;
    const std::size_t beforeExponent = end;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        // An exponent without digits is dropped whole, so "2e+" is read as 2.
        if (digits() == 0)
            end = beforeExponent;
    }
    return end;
}

} // namespace

float EventTimeText::Parse(const CString& text) {
    std::string replaced = text.GetStdString();
    // Only the first occurrence is replaced, and in place: "5 Init" becomes "5 -1" and is read as
    // 5.
    if (const std::size_t init = replaced.find(initText); init != std::string::npos)
        replaced.replace(init, initText.size(), "-1");
    std::string_view number = replaced;
    while (!number.empty() && std::isspace(static_cast<unsigned char>(number.front())))
        number.remove_prefix(1);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Must precede the prefix scan, which would read "0x10" as 0 and "nan" as no number.
    if (StartsWithNonDecimalNumber(number))
        return notANumber;
    const std::size_t length = DecimalLength(number);
    if (length == 0)
        return 0.0f;
    std::string_view digits = number.substr(0, length);
    // std::from_chars accepts a minus sign but no leading plus.
    if (digits.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "1e39" fits a double but not a float, so the limit is tested before the cast.
    if (error != std::errc() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return notANumber;
    return static_cast<float>(value);
}
