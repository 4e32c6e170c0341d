#pragma once
// Spellings a lenient C reader (strtod) takes for a number although they name no finite decimal one.

#include <string_view>

// Whether `text`, after leading blanks and one sign, begins with "nan", "inf" or "0x" (any case).
bool StartsWithNonDecimalNumber(std::string_view text);
