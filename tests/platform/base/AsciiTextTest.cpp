/*
 * Checks case folding, comparison without case and trimming on plain char text. Only ASCII letters
 * may change, and comparison has to agree across its three forms: order, equality and less-than.
 */
#include "platform/base/AsciiText.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiTextTest, OnlyAsciiLettersChangeCase) {
    EXPECT_EQ(AsciiText::Folded("Pump-A1 [Flow]"), "pump-a1 [flow]");
    EXPECT_EQ(AsciiText::Raised("{a1b2}-z"), "{A1B2}-Z");
    // Bytes of UTF-8 text stay as they are, whatever the locale.
    EXPECT_EQ(AsciiText::Folded("\xC3\x84\xC3\xA4"), "\xC3\x84\xC3\xA4");
    // These are the UTF-8 forms of a capital and a small a with diaeresis; being outside ASCII,
    // they count as different.
    EXPECT_FALSE(AsciiText::EqualNoCase("\xC3\x84", "\xC3\xA4"));
}

TEST(AsciiTextTest, ComparisonIgnoresCaseAndPutsAPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The underscore (0x5F) lies between 'Z' (0x5A) and 'a' (0x61). "Z" sorting after "_" shows
    // that letters are compared in lower case, as 'z' is 0x7A.
    const Case cases[] = {
        {"Flow", "fLOW", 0}, {"flow", "flows", -1}, {"Flows", "flow", 1}, {"", "", 0},
        {"a", "B", -1},      {"_", "a", -1},        {"Z", "_", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(AsciiText::CompareNoCase(c.a, c.b), c.order);
        EXPECT_EQ(AsciiText::EqualNoCase(c.a, c.b), c.order == 0);
        EXPECT_EQ(AsciiText::LessNoCase(c.a, c.b), c.order < 0);
    }
    EXPECT_TRUE(AsciiText::StartsWithNoCase("Switch 1", "sWITCH"));
    EXPECT_FALSE(AsciiText::StartsWithNoCase("Sw", "Switch"));
}

TEST(AsciiTextTest, TrimmingRemovesOnlyTheGivenBlanks) {
    EXPECT_EQ(AsciiText::Trimmed(" \t12 3\t ", " \t"), "12 3");
    EXPECT_EQ(AsciiText::Trimmed("12\n", " \t"), "12\n");
    EXPECT_EQ(AsciiText::Trimmed(" \r\n", " \t\r\n"), "");
    EXPECT_EQ(AsciiText::Trimmed("", " "), "");
}

} // namespace
