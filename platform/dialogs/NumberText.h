#pragma once
// Numbers as edit fields show and read them, independent of the process locale.

#include <optional>
#include <string>
#include <string_view>

class NumberText {
public:
    static constexpr int floatDigits = 6;
    static constexpr int doubleDigits = 15;

    // The general ("%g") form with at most `significantDigits` significant digits: 2.5, 0.01, 1e+07.
    static std::string FromReal(double value, int significantDigits);
    // A whole text holding one integer, blanks around it allowed; nothing otherwise or on overflow.
    static std::optional<long long> ParseInteger(std::string_view text);
    // A whole text holding one finite decimal number ("1.5", "-2", ".5", "1e3").
    static std::optional<double> ParseReal(std::string_view text);
};
