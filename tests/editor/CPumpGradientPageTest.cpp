// The gradient timetable page driven as a person drives it: typed entries, ADD, DELETE, CLEAR, a
// selected row, the columns and fields of each gradient mode, and what reaches the document.

#include "TimetablePageTest.h"
#include "platform/resources/ResourceChain.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Cells = std::vector<std::vector<std::string>>;
// Drives the gradient timetable page through its own controls and checks the outcome in three
// places: the cells of the list, the texts of the entry fields and the PumpGradient that reaches
// the document. A test opens the page in a gradient mode, often over a method with stored rows,
// then types, selects or clicks, and reads the rows back. Saved() saves the page before handing
// out the table, so checks on an unmodified document come before it. An expected message box is
// announced before the click or save that raises it.
GradTimeTableEntry Row(float time, float percentB, float percentC, float flow = 5.0f, int curve = 6) {
    GradTimeTableEntry row;
    row.time = time;
    row.percentB = percentB;
    row.percentC = percentC;
    row.flow = flow;
    row.curve = curve;
    return row;
}

// Rows go through AddEntry in the order listed, which matters to the test where two stored times
// show the same text and the later row has to win.
CorvanMirelMethod MethodWith(std::initializer_list<GradTimeTableEntry> rows) {
    CorvanMirelMethod method;
    for (const GradTimeTableEntry& row : rows)
        method.pumpGradient->AddEntry(row);
    return method;
}

class CPumpGradientPageTest : public TimetablePageTest {};

// Headings are compared as whole strings and in order, leading spaces and the number in
// parentheses included, so a column that is swapped, missing or changed in either part fails.
struct ColumnCase {
    int mode;
    std::vector<std::string> headings;
};

class GradientColumnsTest : public TimetablePageTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(GradientColumnsTest, TheColumnsAreThoseOfTheConfiguredMode) {
    auto& page = Open<CPumpGradientPage>(GetParam().mode);
    EXPECT_EQ(DialogInput::Headings(page, IDC_TIMETABLE_TABLE), GetParam().headings);
}

// Modes 2 and 4 share one set of columns and only mode 3 adds C%. Mode 1 has no timetable, so its
// single heading carries the explanation instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, GradientColumnsTest,
    ::testing::Values(ColumnCase{1, {"Isocratic Mode selected. Timetable not available. (271)"}},
                      ColumnCase{2, {"  Time (70)", "B% (62)", "Flow (65)", "Curve (75)"}},
                      ColumnCase{3, {"  Time (60)", "B% (49)", "C% (49)", "Flow (51)", "Curve (63)"}},
                      ColumnCase{4, {"  Time (70)", "B% (62)", "Flow (65)", "Curve (75)"}}));

// The limit is on the sum of B and C: 60 + 50 = 110 is refused although each value is in range,
// while 60 + 40 = 100 is exactly at the limit and passes.
TEST_F(CPumpGradientPageTest, TernaryPercentagesAboveOneHundredAreRefusedAndTheRestAdded) {
    auto& page = Open<CPumpGradientPage>(3);
    session.ExpectMessageBox("Total solvent percentages exceed 100%.");
    Add(page, {"1", "60", "50", "10", "6"});
    EXPECT_THAT(Rows(page), IsEmpty());
    // Neither field is wrong by itself, so the focus goes to B, the first of the two.
    EXPECT_EQ(Focused(), DialogInput::Item(page, IDC_TIMETABLE_B));

    Add(page, {"1", "60", "40", "10", "6"});
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    1.00", "60.0", "40.0", "10.000", "  6")));
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 1);
    EXPECT_EQ(*saved.TableEntry(0), Row(1.0f, 60.0f, 40.0f, 10.0f, 6));
    // The count still stands at the one refusal, which shows that the second ADD raised no
    // message.
    EXPECT_EQ(session.MessageBoxes().Count(), 1u);
}

TEST_F(CPumpGradientPageTest, BinaryModeNeitherShowsNorCountsC) {
    auto& page = Open<CPumpGradientPage>(2);
    EXPECT_FALSE(DialogInput::Shown(page, IDC_TIMETABLE_C));
    EXPECT_FALSE(DialogInput::Shown(page, IDC_TIMETABLE_C_LABEL));
    EXPECT_TRUE(DialogInput::Shown(page, IDC_TIMETABLE_B));
    // Only time and B are given; the row comes out with the flow 5.000 and curve 6 that an
    // untouched entry holds.
    Add(page, {"2", "80", "", "", ""});
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    2.00", "80.0", "5.000", "  6")));
    // A row added in binary mode stores 0 for C, so a later change to a ternary mode finds no
    // stray percentage in it.
    EXPECT_EQ(Saved(kGradient).TableEntry(0)->percentC, 0.0f);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

class GradientRangeTest : public TimetablePageTest, public ::testing::WithParamInterface<RefusedCase> {};

// Only the field under test is typed into, so the refusal can come from no other entry. Mode 3 is
// used because it is the mode whose columns include both B and C, and the cases cover both.
TEST_P(GradientRangeTest, ARefusedFieldNamesItsRangeKeepsTheFocusAndAddsNothing) {
    auto& page = Open<CPumpGradientPage>(3);
    DialogInput::Type(page, GetParam().field, GetParam().text);
    session.ExpectMessageBox(GetParam().message);
    DialogInput::Click(page, IDC_TIMETABLE_ADD);
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(Focused(), DialogInput::Item(page, GetParam().field));
    // The working table is checked besides the list, since a refused row could otherwise stay out
    // of sight and still be saved.
    EXPECT_EQ(page.GetWorkingTable().numberOfEntries, 0);
}

// Leaving the page checks the text more loosely than ADD does: here "inf" is answered with a
// request for a number, while ADD answers an infinite time or flow with the range. The refused
// save must leave the document unmodified.
TEST_F(CPumpGradientPageTest, APageLeftWithATextThatIsNoNumberStaysShown) {
    auto& page = Open<CPumpGradientPage>(2);
    DialogInput::Type(page, IDC_TIMETABLE_TIME, "inf");
    session.ExpectMessageBox("Please enter a number.");
    EXPECT_FALSE(SaveShownPage());
    EXPECT_EQ(Focused(), DialogInput::Item(page, IDC_TIMETABLE_TIME));
    EXPECT_FALSE(IsModified());
}

// The bounds are spelled with the decimals of their column: two for time, three for flow.
constexpr const char* kTimeRange = "Please enter a number between 0.00 and 999.99.";
constexpr const char* kFlowRange = "Please enter a number between 0.000 and 40.000.";
constexpr const char* kPercentRange = "Please enter a number between 0 and 100.";
constexpr const char* kCurveRange = "Please enter an integer between 1 and 11.";

// Several texts are chosen to slip past a careless check. "999.996" is below 1000 but becomes
// 1000.00 at two decimals, beyond 999.99. "0x10", "0x5" and "0x1p3" would be 16, 5 and 8 if hex
// were read, all in range, so they must fail for their form. NaN compares false with both bounds,
// so a test for "too small or too large" alone would let it through.
INSTANTIATE_TEST_SUITE_P(
    Fields, GradientRangeTest,
    ::testing::Values(RefusedCase{"CurveZero", IDC_TIMETABLE_CURVE, "0", kCurveRange},
                      RefusedCase{"CurveTwelve", IDC_TIMETABLE_CURVE, "12", kCurveRange},
                      RefusedCase{"CurveHex", IDC_TIMETABLE_CURVE, "0x5", "Please enter an integer."},
                      RefusedCase{"CurveNan", IDC_TIMETABLE_CURVE, "nan", "Please enter an integer."},
                      RefusedCase{"FlowAboveForty", IDC_TIMETABLE_FLOW, "40.001", kFlowRange},
                      RefusedCase{"FlowNegative", IDC_TIMETABLE_FLOW, "-0.5", kFlowRange},
                      RefusedCase{"FlowNan", IDC_TIMETABLE_FLOW, "nan", kFlowRange},
                      RefusedCase{"FlowInf", IDC_TIMETABLE_FLOW, "inf", kFlowRange},
                      RefusedCase{"TimeThousand", IDC_TIMETABLE_TIME, "1000", kTimeRange},
                      RefusedCase{"TimeRoundsToThousand", IDC_TIMETABLE_TIME, "999.996", kTimeRange},
                      RefusedCase{"TimeNan", IDC_TIMETABLE_TIME, "nan", kTimeRange},
                      RefusedCase{"TimeInf", IDC_TIMETABLE_TIME, "-inf", kTimeRange},
                      RefusedCase{"TimeHex", IDC_TIMETABLE_TIME, "0x10", kTimeRange},
                      RefusedCase{"TimeHuge", IDC_TIMETABLE_TIME, "1e300", kTimeRange},
                      RefusedCase{"BAboveHundred", IDC_TIMETABLE_B, "100.5", kPercentRange},
                      RefusedCase{"BNan", IDC_TIMETABLE_B, "NaN", kPercentRange},
                      RefusedCase{"CHex", IDC_TIMETABLE_C, "0x1p3", kPercentRange},
                      RefusedCase{"CNegative", IDC_TIMETABLE_C, "-1", kPercentRange},
                      // Text naming no number at all asks for a number, as on the other pages.
                      RefusedCase{"FlowWord", IDC_TIMETABLE_FLOW, "fast", "Please enter a number."},
                      RefusedCase{"CurveWord", IDC_TIMETABLE_CURVE, "steep", "Please enter an integer."}),
    [](const auto& info) { return std::string(info.param.name); });

class GradientCurveTextTest : public TimetablePageTest, public ::testing::WithParamInterface<const char*> {};

// Both paths, ADD and saving the page left, must agree on the wording for the curve, unlike the
// time field. The message is therefore announced twice, once before each action, and two boxes are
// counted at the end.
TEST_P(GradientCurveTextTest, ACurveThatIsNoIntegerGetsTheSameMessageOnAddAndOnLeaving) {
    auto& page = Open<CPumpGradientPage>(2);
    DialogInput::Type(page, IDC_TIMETABLE_CURVE, GetParam());
    session.ExpectMessageBox("Please enter an integer.");
    DialogInput::Click(page, IDC_TIMETABLE_ADD);
    session.ExpectMessageBox("Please enter an integer.");
    EXPECT_FALSE(SaveShownPage());
    EXPECT_EQ(Focused(), DialogInput::Item(page, IDC_TIMETABLE_CURVE));
    EXPECT_EQ(session.MessageBoxes().Count(), 2u);
}

// "2.5" is a number but no integer, so it belongs here and not with the out-of-range curves such
// as "12". No name generator is given because texts like "-inf" are not valid test names; the
// cases are numbered instead.
INSTANTIATE_TEST_SUITE_P(Texts, GradientCurveTextTest,
                         ::testing::Values("0x5", "nan", "-inf", "steep", "2.5"));

TEST_F(CPumpGradientPageTest, ARowAddedHereHasNoDPercentWhateverTheEntryLastShowed) {
    // Loading the table leaves its last row, D % and all, in the entry.
    GradTimeTableEntry stored = Row(1.0f, 10, 0);
    stored.percentD = 7.0f;
    const CorvanMirelMethod method = MethodWith({stored});
    auto& page = Open<CPumpGradientPage>(3, &method);
    // Only the time is new; the other values come from the stored row that loading left in the
    // entry, which is how its D % of 7 could leak into the new row.
    Add(page, {"2", "", "", "", ""});
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 2);
    EXPECT_EQ(saved.TableEntry(0)->percentD, 7.0f) << "a row not added here keeps its D %";
    EXPECT_EQ(saved.TableEntry(1)->percentD, 0.0f);
}

// Both ends of each range are inclusive. The later time is added first, so the expected order also
// depends on sorting.
TEST_F(CPumpGradientPageTest, TheBoundsThemselvesAreAccepted) {
    auto& page = Open<CPumpGradientPage>(2);
    Add(page, {"999.99", "100", "", "40.000", "11"});
    Add(page, {"0", "0", "", "0", "1"});
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    0.00", "0.0", "0.000", "  1"),
                                        ElementsAre("  999.99", "100.0", "40.000", " 11")));
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

// The second entry for time 5 must replace the whole row, not just B: 10 / 5 / 6 becomes 30 / 7 /
// 3, and the count stays at two.
TEST_F(CPumpGradientPageTest, RowsAreSortedAndATimeAddedAgainReplacesItsRow) {
    auto& page = Open<CPumpGradientPage>(2);
    Add(page, {"5", "10", "", "5", "6"});
    Add(page, {"2", "20", "", "5", "6"});
    Add(page, {"5", "30", "", "7", "3"});
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    2.00", "20.0", "5.000", "  6"),
                                        ElementsAre("    5.00", "30.0", "7.000", "  3")));
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 2);
    // Index 1 is the row for time 5 because the saved table is in time order too, not in the order
    // of entry.
    EXPECT_EQ(*saved.TableEntry(1), Row(5.0f, 30.0f, 0.0f, 7.0f, 3));
}

TEST_F(CPumpGradientPageTest, FifteenRowsAreTheMostAndADeleteMakesRoomAgain) {
    auto& page = Open<CPumpGradientPage>(2);
    // Fills the table with times 0 to 14, so that a row's index equals its time until something is
    // deleted.
    for (int row = 0; row < 15; ++row)
        Add(page, {std::to_string(row), "10", "", "", ""});
    // The sixteenth row has a time of its own, so it cannot pass as a replacement and has to meet
    // the limit.
    session.ExpectMessageBox("Maximum table entries reached.", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Add(page, {"20", "10", "", "", ""});
    ASSERT_NE(session.MessageBoxes().Last(), nullptr);
    EXPECT_EQ(session.MessageBoxes().Last()->caption, "Gradient Table");
    EXPECT_EQ(Rows(page).size(), 15u);

    // Index 3 is time 3. Once it is gone 14 rows remain, time 4 moves up to index 3, and the new
    // time 20 lands last at index 14.
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 3));
    DialogInput::Click(page, IDC_TIMETABLE_DELETE);
    Add(page, {"20", "10", "", "", ""});
    const Cells rows = Rows(page);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[2][0], "    2.00");
    EXPECT_EQ(rows[3][0], "    4.00");
    EXPECT_EQ(rows[14][0], "   20.00");
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 15);
}

// The picture has to follow the button's state: with an empty table DELETE and CLEAR show their X
// pictures, and CLEAR changes to its U picture as soon as there is a row to clear.
TEST_F(CPumpGradientPageTest, TheImageButtonsShowTheHostsPicturesOfTheirState) {
    auto& page = Open<CPumpGradientPage>(2);
    EXPECT_EQ(DialogInput::PaintedPicture(page, IDC_TIMETABLE_ADD),
              ResourceChain::LoadBitmap(ResourceId("ADDU")));
    EXPECT_EQ(DialogInput::PaintedPicture(page, IDC_TIMETABLE_DELETE),
              ResourceChain::LoadBitmap(ResourceId("DELETEX")));
    EXPECT_EQ(DialogInput::PaintedPicture(page, IDC_TIMETABLE_CLEAR),
              ResourceChain::LoadBitmap(ResourceId("CLEARX")));
    Add(page, {"1", "", "", "", ""});
    EXPECT_EQ(DialogInput::PaintedPicture(page, IDC_TIMETABLE_CLEAR),
              ResourceChain::LoadBitmap(ResourceId("CLEARU")));
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_ADD).Size(), CSize(60, 23));
}

// The time is rounded to its two shown decimals before it is stored. 1.234 and 1.231 both become
// 1.23, so the second ADD replaces the first row and B goes from 10 to 20.
TEST_F(CPumpGradientPageTest, ATimeWithMoreDecimalsIsTheRowItsTextShows) {
    auto& page = Open<CPumpGradientPage>(2);
    Add(page, {"1.234", "10", "", "", ""});
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_TIME), "1.23");
    Add(page, {"1.231", "20", "", "", ""});
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    1.23", "20.0", "5.000", "  6")));
    ASSERT_EQ(Saved(kGradient).numberOfEntries, 1);
    EXPECT_EQ(Saved(kGradient).TableEntry(0)->time, 1.23f) << "the time stored is the time shown";

    // Deleting starts from the row as the list shows it. Had 1.234 been stored under the text
    // "1.23", a lookup by time could miss it and leave the row in the saved table.
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    DialogInput::Click(page, IDC_TIMETABLE_DELETE);
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 0) << "the deleted row must not be saved";
}

TEST_F(CPumpGradientPageTest, DeleteRemovesTheRowShownEvenWhenTheStoredTimeHasMoreDecimals) {
    // 0.125 shows as "0.12", which is no longer the time stored: the row shown goes all the same.
    const CorvanMirelMethod method = MethodWith({Row(0.125f, 10, 0), Row(3.0f, 20, 0)});
    auto& page = Open<CPumpGradientPage>(2, &method);
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    DialogInput::Click(page, IDC_TIMETABLE_DELETE);
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    3.00", "20.0", "5.000", "  6")));
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 1);
    EXPECT_EQ(saved.TableEntry(0)->time, 3.0f);
    // The deletion leaves no row selected, so DELETE has nothing to act on, although one row
    // remains.
    EXPECT_FALSE(DialogInput::Enabled(page, IDC_TIMETABLE_DELETE));
}

// Three stored rows load as two: 0.12 with B 10 gives way to 0.125 with B 20, and 3.00 is
// untouched.
TEST_F(CPumpGradientPageTest, TimesThatShowTheSameTextAreOneRowOfTheListAndTheTable) {
    // 0.125 shows as "0.12", as 0.12 does: the later row takes the place of the earlier.
    const CorvanMirelMethod method = MethodWith({Row(0.12f, 10, 0), Row(0.125f, 20, 0), Row(3.0f, 30, 0)});
    auto& page = Open<CPumpGradientPage>(2, &method);
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    0.12", "20.0", "5.000", "  6"),
                                        ElementsAre("    3.00", "30.0", "5.000", "  6")));
    // The table must shrink along with the list; a count of 3 here would mean a stored row that
    // nobody can see or select.
    EXPECT_EQ(page.GetWorkingTable().numberOfEntries, 2);
}

// The entry is filled from the cell text and not from the stored value: 33.33 is shown as "33.3",
// so the field reads "33.30". The padding of the curve cell, "  4", is dropped on the way.
TEST_F(CPumpGradientPageTest, SelectingARowCopiesItsCellTextsIntoTheEntry) {
    // Loading leaves the last row in the entry, so the second row makes sure that the texts
    // checked below come from the selection.
    const CorvanMirelMethod method = MethodWith({Row(1.5f, 33.33f, 12.0f, 2.5f, 4), Row(4.0f, 50, 0)});
    auto& page = Open<CPumpGradientPage>(3, &method);
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_TIME), "1.50");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_B), "33.30");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_C), "12.00");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_FLOW), "2.500");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_CURVE), "4");
    EXPECT_TRUE(DialogInput::Enabled(page, IDC_TIMETABLE_DELETE));
}

TEST_F(CPumpGradientPageTest, CellsAndSelectedRowsReadTheSameUnderADecimalCommaLocale) {
    // Set before the page opens, so that loading, formatting and reading back all run under the
    // decimal comma.
    const DecimalCommaLocale comma;
    // Without this check the test would pass without proving anything where the locale could not
    // be set.
    ASSERT_TRUE(comma.IsActive());
    const CorvanMirelMethod method = MethodWith({Row(1.5f, 33.3f, 0.0f, 2.5f, 4)});
    auto& page = Open<CPumpGradientPage>(2, &method);
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    1.50", "33.3", "2.500", "  4")));
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    // Adds the selected row over itself, a full round trip from number to text and back. The
    // stored values have no more decimals than their cells show, so the saved table must equal the
    // original exactly; a parser stopping at the point would turn 1.50 into 1.
    DialogInput::Click(page, IDC_TIMETABLE_ADD);
    EXPECT_EQ(Saved(kGradient), *method.pumpGradient);
}

// The stored row is hidden, not discarded: the list is empty, yet the save must give back the
// method's table unchanged.
TEST_F(CPumpGradientPageTest, IsocraticModeShowsNoTimetableAndOffersNothing) {
    const CorvanMirelMethod method = MethodWith({Row(1.0f, 10, 0)});
    auto& page = Open<CPumpGradientPage>(1, &method);
    EXPECT_THAT(Rows(page), IsEmpty());
    for (const UINT id : {IDC_TIMETABLE_TIME, IDC_TIMETABLE_FLOW, IDC_TIMETABLE_CURVE, IDC_TIMETABLE_B,
                          IDC_TIMETABLE_C, IDC_TIMETABLE_ADD, IDC_TIMETABLE_DELETE, IDC_TIMETABLE_CLEAR})
        EXPECT_FALSE(DialogInput::Enabled(page, id)) << id;
    EXPECT_FALSE(DialogInput::Shown(page, IDC_TIMETABLE_B));

    // Dropping the entry on the table stands for pressing ADD, so it needs the same guard as the
    // button.
    DragEntryTo(page, InsideTable(page));
    EXPECT_EQ(Saved(kGradient), *method.pumpGradient) << "a drop cannot press a disabled ADD";
}

TEST_F(CPumpGradientPageTest, ClearShowsTheDefaultRowAndMarksTheDocumentOnlyAtTheSave) {
    // Flow 7 and curve 2 differ from the defaults, so the 5.000 and 6 expected below show that
    // CLEAR resets the entry too.
    const CorvanMirelMethod method = MethodWith({Row(1.0f, 10, 0, 7.0f, 2)});
    auto& page = Open<CPumpGradientPage>(2, &method);
    DialogInput::Click(page, IDC_TIMETABLE_CLEAR);
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_TIME), "0.00");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_FLOW), "5.000");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_CURVE), "6");
    EXPECT_FALSE(DialogInput::Enabled(page, IDC_TIMETABLE_CLEAR));
    // Has to come before Saved(), whose save is what carries the emptied table into the document
    // and marks it.
    EXPECT_FALSE(IsModified());
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 0);
    EXPECT_TRUE(IsModified());
}

// An untouched entry must already be a valid row: ADD alone stores one in modes 2, 3 and 4, while
// in mode 1 the button is disabled and nothing is stored.
TEST_F(CPumpGradientPageTest, ANewMethodSavesWithNoMessageAndUnmodified) {
    for (const int mode : {1, 2, 3, 4}) {
        auto& page = Open<CPumpGradientPage>(mode);
        DialogInput::Click(page, IDC_TIMETABLE_ADD);
        EXPECT_EQ(Saved(kGradient).numberOfEntries, mode == 1 ? 0 : 1) << mode;
    }
    SetGradientMode(3);
    // This page is left untouched, so its save must succeed without marking the document as
    // modified.
    OpenView({new CPumpGradientPage});
    EXPECT_TRUE(SaveShownPage());
    EXPECT_FALSE(IsModified());
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(CPumpGradientPageTest, AModeChangedWhileOpenRebuildsTheColumnsAndKeepsTheStoredPercentages) {
    const CorvanMirelMethod method = MethodWith({Row(1.0f, 30, 20), Row(2.0f, 40, 10)});
    auto& page = Open<CPumpGradientPage>(3, &method);
    SetGradientMode(2);
    // The open page takes up the new mode when its controls are refreshed from the data.
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ(page.CurrentGradientMode(), 2);
    EXPECT_EQ(DialogInput::Headings(page, IDC_TIMETABLE_TABLE),
              (std::vector<std::string>{"  Time (70)", "B% (62)", "Flow (65)", "Curve (75)"}));
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    1.00", "30.0", "5.000", "  6"),
                                        ElementsAre("    2.00", "40.0", "5.000", "  6")));
    EXPECT_FALSE(DialogInput::Shown(page, IDC_TIMETABLE_C));
    // The C values 20 and 10 have no column or field in mode 2, but saving must not reset them;
    // only a row added in this mode gets a C of 0.
    EXPECT_EQ(Saved(kGradient), *method.pumpGradient);
    EXPECT_FALSE(IsModified());

    // Mode 1 goes further and empties the list, so a save built from the visible rows would lose
    // the whole table.
    SetGradientMode(1);
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(Saved(kGradient), *method.pumpGradient);
}

// This template has no B field to read. Re-adding the selected row with flow 9 must take B 30 and
// C 20 from the values the page holds; reading them from missing controls would lose them.
TEST_F(CPumpGradientPageTest, ALayoutWithoutThePercentageFieldsKeepsTheValuesTheyWouldShow) {
    const CorvanMirelMethod method = MethodWith({Row(1.0f, 30, 20, 4.0f, 5)});
    SetGradientMode(3);
    OpenView({new CPumpGradientPage(CPumpGradientPageAuxC::templateName)}, &method);
    auto& page = MethodDocumentViews::PageAt<CPumpGradientPage>(*view, 0);
    ASSERT_EQ(DialogInput::Item(page, IDC_TIMETABLE_B), nullptr);
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    DialogInput::Type(page, IDC_TIMETABLE_FLOW, "9");
    DialogInput::Click(page, IDC_TIMETABLE_ADD);
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 1);
    EXPECT_EQ(*saved.TableEntry(0), Row(1.0f, 30, 20, 9.0f, 5));
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(CPumpGradientPageTest, ThePercentageFieldsMoveDownByModeFromTheirTemplatePlaces) {
    // Opened in mode 3, the mode the page starts out laid out for: the template's places.
    auto& page = Open<CPumpGradientPage>(3);
    // The template places are noted before any mode change, since every later offset is measured
    // from them.
    const int templateTop = DialogInput::ScreenRect(page, IDC_TIMETABLE_B).top;
    const int cTemplateTop = DialogInput::ScreenRect(page, IDC_TIMETABLE_C).top;
    const int cLabelTemplateTop = DialogInput::ScreenRect(page, IDC_TIMETABLE_C_LABEL).top;
    SetGradientMode(2);
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_B).top, templateTop + 25);
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_C).top, cTemplateTop);
    SetGradientMode(3);
    ASSERT_TRUE(page.UpdateData(FALSE));
    // Offsets count from the template and do not add up: after the 25 of mode 2, returning to mode
    // 3 gives 15, not 40. It also does not give back the 0 of the first opening, because only a
    // change of mode moves the fields.
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_B).top, templateTop + 15);
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_C).top, cTemplateTop + 15);
    EXPECT_EQ(DialogInput::ScreenRect(page, IDC_TIMETABLE_C_LABEL).top, cLabelTemplateTop + 15)
        << "labels move with their fields";
}

} // namespace
