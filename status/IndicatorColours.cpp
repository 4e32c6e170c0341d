/*
 * Looks up a lamp colour, giving grey outside indexes 0 to 10.
 */
#include "status/IndicatorColours.h"

COLORREF IndicatorColours::At(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return unknown;
    return table[static_cast<std::size_t>(index)];
}
