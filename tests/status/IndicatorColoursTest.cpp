/*
 * Checks that the colour table has its eleven expected entries, that At agrees with direct table
 * access, and that an index outside it gives grey.
 */
#include "status/IndicatorColours.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(IndicatorColoursTest, EachIndexHasItsColour) {
    const COLORREF expected[] = {
        RGB(128, 128, 128), RGB(0, 255, 0),     RGB(255, 0, 0),   RGB(255, 255, 0),
        RGB(255, 150, 0),   RGB(255, 150, 100), RGB(0, 150, 100), RGB(50, 155, 155),
        RGB(155, 25, 180),  RGB(90, 35, 180),   RGB(0, 0, 255),
    };
    // Checked first so that the loop cannot index past a shorter table.
    ASSERT_EQ(IndicatorColours::table.size(), std::size(expected));
    for (int index = 0; index < static_cast<int>(std::size(expected)); ++index) {
        EXPECT_EQ(IndicatorColours::At(index), expected[index]) << "index " << index;
        EXPECT_EQ(IndicatorColours::table[static_cast<std::size_t>(index)], expected[index]);
    }
}

TEST(IndicatorColoursTest, AStateWordOutsideTheTableIsTheGreyOfUnknown) {
    // Covers both neighbours of the valid range 0 to 10 and the integer limits, so At must check
    // the bounds before indexing.
    for (const int index : {-1, 11, 12, 255, 65535, -32768, INT_MIN, INT_MAX})
        EXPECT_EQ(IndicatorColours::At(index), RGB(128, 128, 128)) << "index " << index;
}

} // namespace
