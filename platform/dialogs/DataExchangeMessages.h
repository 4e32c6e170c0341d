#pragma once
// The texts data exchange shows when a value is refused, all in one place.

#include <string>

class DataExchangeMessages {
public:
    static constexpr const char* enterInteger = "Please enter an integer.";
    static constexpr const char* enterPositiveInteger = "Please enter a positive integer.";
    static constexpr const char* enterNumber = "Please enter a number.";

    // "Please enter an integer between 1 and 31."
    static std::string IntegerBetween(long long minimum, long long maximum);
    static std::string UnsignedBetween(unsigned long long minimum, unsigned long long maximum);
    // "Please enter a number between 0.01 and 10." with the bounds already formatted.
    static std::string NumberBetween(const std::string& minimum, const std::string& maximum);
    // "Please enter no more than 8 characters."
    static std::string NoMoreCharactersThan(int count);
};
