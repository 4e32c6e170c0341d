/*
 * Exercises CString through a table of single edits and through separate tests for searching,
 * formatting, buffers, comparison and string loading. Each table row runs twice, once under the
 * current locale and once under one with a decimal comma, and must give the same text both times.
 * The loader test replaces a loader shared by the process, so it has to put the former one back.
 */
#include "platform/base/CString.h"

#include "tests/support/DecimalCommaLocale.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One edit: operation changes a CString made from input, which must then equal expected. The name
// also becomes part of the test's name, so it has to be unique and made of letters and digits.
struct StringCase {
    const char* name;
    const char* input;
    std::function<void(CString&)> operation;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const StringCase& c, std::ostream* os) {
    *os << c.name;
}

class CStringEdits : public testing::TestWithParam<StringCase> {};

TEST_P(CStringEdits, GiveTheClassicResult) {
    CString text(GetParam().input);
    GetParam().operation(text);
    EXPECT_EQ(text, GetParam().expected);
}

// Formatted numbers are shown to the user; they must not change with the process locale.
TEST_P(CStringEdits, GiveTheSameResultUnderALocaleWithADecimalComma) {
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.IsActive()) << DecimalCommaLocale::name << " is missing: run scripts/install-deps.sh";
    CString text(GetParam().input);
    GetParam().operation(text);
    EXPECT_EQ(text, GetParam().expected);
}

// Positions and counts past the end are cut to the text: Left(10) of "abc" is "abc", and Insert at
// 10 appends. TrimLeft with text treats it as a set of characters, so "xxyab" without leading x
// and y is "ab". The width in "%5.2f" pads 3.14 to five characters with a space in front.
INSTANTIATE_TEST_SUITE_P(
    Operations, CStringEdits,
    testing::Values(StringCase{"LeftPastEnd", "abc", [](CString& s) { s = s.Left(10); }, "abc"},
                    StringCase{"MidFromTwo", "abcdef", [](CString& s) { s = s.Mid(2); }, "cdef"},
                    StringCase{"MidCount", "abcdef", [](CString& s) { s = s.Mid(1, 3); }, "bcd"},
                    StringCase{"MidPastEnd", "abc", [](CString& s) { s = s.Mid(5, 2); }, ""},
                    StringCase{"Right", "abcdef", [](CString& s) { s = s.Right(2); }, "ef"},
                    StringCase{"ReplaceText", "a-b-c", [](CString& s) { s.Replace("-", "--"); }, "a--b--c"},
                    StringCase{"ReplaceChar", "a-b-c", [](CString& s) { s.Replace('-', '+'); }, "a+b+c"},
                    StringCase{"Remove", "a b c", [](CString& s) { s.Remove(' '); }, "abc"},
                    StringCase{"InsertPastEnd", "ab", [](CString& s) { s.Insert(10, "cd"); }, "abcd"},
                    StringCase{"InsertChar", "ac", [](CString& s) { s.Insert(1, 'b'); }, "abc"},
                    StringCase{"Delete", "abcdef", [](CString& s) { s.Delete(1, 2); }, "adef"},
                    StringCase{"Trim", " \t x y \n", [](CString& s) { s.Trim(); }, "x y"},
                    StringCase{"TrimChars", "\"quoted\"", [](CString& s) { s.Trim('"'); }, "quoted"},
                    StringCase{"TrimLeftSet", "xxyab", [](CString& s) { s.TrimLeft("xy"); }, "ab"},
                    StringCase{"TrimRightAll", "zzz", [](CString& s) { s.TrimRight('z'); }, ""},
                    StringCase{"Upper", "Ab1", [](CString& s) { s.MakeUpper(); }, "AB1"},
                    StringCase{"Lower", "Ab1", [](CString& s) { s.MakeLower(); }, "ab1"},
                    StringCase{"AppendFormat", "n=", [](CString& s) { s.AppendFormat("%d", 42); }, "n=42"},
                    StringCase{"FormatReal", "", [](CString& s) { s.Format("%5.2f", 3.14159); }, " 3.14"},
                    StringCase{"AppendFormatReals",
                               "t=", [](CString& s) { s.AppendFormat("%g %.1e %6.3f", 0.5, 1500.0, -2.0); },
                               "t=0.5 1.5e+03 -2.000"}),
    [](const testing::TestParamInfo<StringCase>& info) { return info.param.name; });

TEST(CString, FindsCharactersAndTextFromAStart) {
    const CString text("a,b,c");
    EXPECT_EQ(text.Find(','), 1);
    // The start index is included in the search, and the result counts from the beginning of the
    // text, not from the start: from 2 on, the next comma is at 3.
    EXPECT_EQ(text.Find(',', 2), 3);
    EXPECT_EQ(text.Find("b,c"), 2);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.Find(',', 99), -1);
    EXPECT_EQ(text.ReverseFind(','), 3);
    EXPECT_EQ(text.ReverseFind('x'), -1);
}

TEST(CString, FormatsTextOfAnyLength) {
    const std::string longWord(5000, 'w');
    CString text;
    text.Format("[%s] %d", longWord.c_str(), 7);
    // The 4 counts the two brackets, the space and the digit around the long word.
    EXPECT_EQ(text.GetLength(), 5000 + 4);
    EXPECT_EQ(text.Right(3), "] 7");
}

// Around the length that is formatted on the stack at once.
TEST(CString, FormatsTextsAroundTheLineLengthWhole) {
    for (const std::size_t length : {254u, 255u, 256u, 257u}) {
        SCOPED_TRACE(length);
        // One character shorter than the wanted length, since "%d" adds the single digit 7. A
        // result cut by one character would lose that digit.
        const std::string word(length - 1, 'w');
        CString text;
        text.Format("%s%d", word.c_str(), 7);
        EXPECT_EQ(text.GetStdString(), word + "7");
    }
}

TEST(CString, GetBufferAndReleaseBufferEndAtTheTerminatorOrTheGivenLength) {
    CString text("old");
    char* buffer = text.GetBuffer(16);
    // GetBuffer(16) leaves room for 16 characters and the terminator, hence the 17.
    std::snprintf(buffer, 17, "%s", "new text");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "new text");
    text.GetBuffer(4);
    // With a length given, the text ends there whatever follows: "new text" is cut to "new".
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, "new");
}

TEST(CString, ComparesWithAndWithoutCase) {
    const CString text("Flow");
    EXPECT_EQ(text.Compare("Flow"), 0);
    // The first difference decides: 'l' comes before 'm'. In the comparison without case below,
    // "fl" is a prefix, so the longer text is the greater.
    EXPECT_LT(text.Compare("Fm"), 0);
    EXPECT_EQ(text.CompareNoCase("FLOW"), 0);
    EXPECT_GT(text.CompareNoCase("fl"), 0);
    EXPECT_TRUE(text == "Flow");
    EXPECT_TRUE(text != "flow");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_EQ(CString("x") + "y" + 'z', "xyz");
}

TEST(CString, OutOfRangeIndexesReadAsNothing) {
    const CString text("ab");
    EXPECT_EQ(text.GetAt(5), '\0');
    EXPECT_EQ(text.GetAt(-1), '\0');
    EXPECT_EQ(text[1], 'b');
}

TEST(CString, LoadsStringsThroughTheInstalledLoader) {
    const CString::StringLoader previous = CString::SetStringLoader([](UINT id, std::string& text) {
        if (id != 7)
            return false;
        text = "Seven";
        return true;
    });
    CString text("unchanged");
    // A failed load must leave the old text in place, so the loader's refusal of id 8 is tried
    // first.
    EXPECT_FALSE(text.LoadString(8));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(text.LoadString(7));
    EXPECT_EQ(text, "Seven");
    // The checks above are EXPECTs, so this line is reached even when one of them fails.
    CString::SetStringLoader(previous);
}

} // namespace
