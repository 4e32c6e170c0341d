/*
 * Builds the refusal texts that depend on bounds or a count; the range messages share one sentence
 * pattern, so their wording changes in a single place.
 */
#include "platform/dialogs/DataExchangeMessages.h"

namespace {

std::string Between(const char* what, const std::string& minimum, const std::string& maximum) {
    return std::string("Please enter ") + what + " between " + minimum + " and " + maximum + ".";
}

} // namespace

std::string DataExchangeMessages::IntegerBetween(long long minimum, long long maximum) {
    return Between("an integer", std::to_string(minimum), std::to_string(maximum));
}

// Kept apart from the signed form so that bounds above the long long maximum would still print as
// positive numbers.
std::string DataExchangeMessages::UnsignedBetween(unsigned long long minimum, unsigned long long maximum) {
    return Between("an integer", std::to_string(minimum), std::to_string(maximum));
}

// Takes text because the number of digits to show depends on whether the caller checks a float or
// a double.
std::string DataExchangeMessages::NumberBetween(const std::string& minimum, const std::string& maximum) {
    return Between("a number", minimum, maximum);
}

std::string DataExchangeMessages::NoMoreCharactersThan(int count) {
    return "Please enter no more than " + std::to_string(count) + " characters.";
}
