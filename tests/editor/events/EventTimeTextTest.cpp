// How the timed events page reads its time field.

#include "editor/events/EventTimeText.h"

#include "editor/events/RadioActionTable.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(EventTimeTextTest, ReadsTheLeadingDecimalNumberWithInitAsMinusOne) {
    // Leading blanks are skipped and reading stops at the first character that does not fit:
    // "12abc" gives 12, and "1e" gives 1 because its exponent has no digits. Without any digits
    // the result is 0.
    const std::pair<const char*, float> cases[] = {
        {"Init", -1.0f}, {"  Init", -1.0f}, {"init", 0.0f},   {"", 0.0f},   {"abc", 0.0f},
        {"2.50", 2.5f},  {" 7", 7.0f},      {"+3", 3.0f},     {".5", 0.5f}, {"-.5", -0.5f},
        {"1e2", 100.0f}, {"1e", 1.0f},      {"12abc", 12.0f}, {"-", 0.0f},  {"xInit", 0.0f},
    };
    for (const auto& [text, time] : cases)
        EXPECT_FLOAT_EQ(EventTimeText::Parse(text), time) << text;
}

// 1e40 is beyond the largest float, about 3.4e38, so it counts as no time, like the words and
// hexadecimal forms.
TEST(EventTimeTextTest, NonDecimalSpellingsAreNoTime) {
    for (const char* text : {"nan", "NaN", "inf", "-inf", "Infinity", "0x10", "0X1p3", "1e40", "-1e39"})
        EXPECT_TRUE(std::isnan(EventTimeText::Parse(text))) << text;
}

TEST(RadioActionTableTest, ChoicesAndActionsBothWays) {
    // The second argument answers for choices outside the list, here -1 and 3; the third answers
    // for actions not in it, here ActionToggle.
    const RadioActionTable table{{ActionOn, ActionOff, ActionPulse}, ActionOn, 0};
    EXPECT_EQ(table.ActionFor(-1), ActionOn);
    EXPECT_EQ(table.ActionFor(2), ActionPulse);
    EXPECT_EQ(table.ActionFor(3), ActionOn);
    EXPECT_EQ(table.ChoiceFor(ActionPulse), 2);
    EXPECT_EQ(table.ChoiceFor(ActionToggle), 0);
    const RadioActionTable none{{ActionOn}, ActionNoChange, -1};
    EXPECT_EQ(none.ChoiceFor(ActionNoChange), -1);
}

} // namespace
