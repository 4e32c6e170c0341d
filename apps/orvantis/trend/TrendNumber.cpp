/*
 * Formats through std::to_chars, which ignores the locale.
 */
#include "apps/orvantis/trend/TrendNumber.h"

#include <charconv>

namespace {

template <class T> std::string Shortest(T value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("nan");
}

} // namespace

// Kept apart from double: 0.1f gives "0.1", but widened first it would give "0.10000000149011612".
std::string TrendNumber::Text(float value) {
    return Shortest(value);
}

std::string TrendNumber::Text(double value) {
    return Shortest(value);
}
