// The rows of a sample list as the operator enters them: each cell checked by the inject dialog's own
// rules, a refused change naming the row, the cell and why, and the list unchanged by it.

#include "apps/orvantis/samplelist/SampleList.h"

#include "apps/orvantis/samplelist/SampleCells.h"
#include "host/inlet/VialRange.h"
#include "tests/apps/samplelist/SampleRows.h"

#include <gtest/gtest.h>

namespace {

// Edits a list of three rows in memory and checks what each change returns: nothing when it is
// taken, otherwise a text that names the row, the cell and the reason. Positions passed in count
// from 0 while the texts count from 1, so index 1 is told as "Row 2". The fixture fills the list
// anew for each test, and the cell cases run one by one on its second row. The range of vial
// numbers is a setting of the whole process, not of the list, and is put back after each test.
class SampleListTest : public ::testing::Test {
protected:
    // Inserting at the current size appends, which keeps the order of ThreeRows. EXPECT is used
    // because an ASSERT cannot return from a constructor.
    SampleListTest() {
        for (const SampleRow& row : ThreeRows())
            EXPECT_EQ(list.Insert(list.Size(), row), std::nullopt);
    }
    // Called without arguments it restores the default range. Without this, a test that widened
    // the range would let "B13" pass in the tests that run after it in the same process.
    ~SampleListTest() override { SetVialRange(); }

    // The names alone show the order of the rows, which is enough to follow moves and deletions.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SampleRow& row : list.Rows())
            names.push_back(row.sampleName);
        return names;
    }

    SampleList list;
};

struct CellCase {
    SampleColumn column;
    std::string text;
    std::string refusal; // empty: taken
};

// A failing case is printed by its column title and text, such as Vial "B13".
void PrintTo(const CellCase& cell, std::ostream* out) {
    *out << SampleCells::Title(cell.column) << " \"" << cell.text << '"';
}

class SampleListCellTest : public SampleListTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(SampleListCellTest, ACellIsTakenOrRefusedNamingRowCellAndWhy) {
    const CellCase& cell = GetParam();
    // A copy and not a reference, or the comparison at the end would set the list against itself.
    const std::vector<SampleRow> before = list.Rows();
    const std::optional<std::string> refusal = list.SetCell(1, cell.column, cell.text);
    if (cell.refusal.empty()) {
        EXPECT_EQ(refusal, std::nullopt);
        // A taken cell is checked only for having no refusal; the value stored is left to the
        // other tests.
        return;
    }
    // Must stop here when nothing was refused, as the optional is read next.
    ASSERT_TRUE(refusal.has_value()) << cell.text;
    EXPECT_EQ(*refusal, cell.refusal);
    EXPECT_EQ(list.Rows(), before);
}

// Each limit is tried at its edge: 100 is taken and 100.01 refused, 65 characters are one over the
// 64 allowed. 1e40 is past the largest float, about 3.4e38, and counts as no number rather than as
// one out of range; the twenty nines likewise fit no 64-bit integer. Lower case, upper case and
// blanks around a vial are taken. The byte C3 opens a two-byte UTF-8 character, and 28 cannot
// continue it.
INSTANTIATE_TEST_SUITE_P(
    Cells, SampleListCellTest,
    ::testing::Values(
        CellCase{SampleColumn::VialReference, "h12", ""}, CellCase{SampleColumn::VialReference, " 7 ", ""},
        CellCase{SampleColumn::VialReference, "",
                 "Row 2, Vial: Please enter a vial reference, for example A1."},
        CellCase{SampleColumn::VialReference, "B13",
                 "Row 2, Vial: The vial number of \"B13\" is outside the range 1 to 12."},
        CellCase{SampleColumn::VialReference, "J1",
                 "Row 2, Vial: \"J1\" is not a vial reference. Enter a plate row from A to H followed by a "
                 "vial number from 1 to 12, for example B12."},
        CellCase{SampleColumn::InjectionVolume, "100", ""}, CellCase{SampleColumn::InjectionVolume, "0", ""},
        CellCase{SampleColumn::InjectionVolume, "100.01",
                 "Row 2, Volume: Please enter a number between 0.00 and 100.0."},
        CellCase{SampleColumn::InjectionVolume, "-0.5",
                 "Row 2, Volume: Please enter a number between 0.00 and 100.0."},
        CellCase{SampleColumn::InjectionVolume, "5 ul", "Row 2, Volume: Please enter a number."},
        CellCase{SampleColumn::InjectionVolume, "1e40", "Row 2, Volume: Please enter a number."},
        CellCase{SampleColumn::InjectionVolume, "nan", "Row 2, Volume: Please enter a number."},
        CellCase{SampleColumn::Injections, "0",
                 "Row 2, Injections: Please enter an integer between 1 and 99."},
        CellCase{SampleColumn::Injections, "99999999999999999999",
                 "Row 2, Injections: Please enter an integer."},
        CellCase{SampleColumn::Injections, "2.5", "Row 2, Injections: Please enter an integer."},
        CellCase{SampleColumn::Type, "BLANK", ""},
        CellCase{SampleColumn::Type, "qc", "Row 2, Type: Please choose sample, blank or standard."},
        CellCase{SampleColumn::SampleName, "", "Row 2, Sample name: Please enter a sample name."},
        CellCase{
            SampleColumn::SampleName, "../etc",
            "Row 2, Sample name: A sample name names its files: it may not be \".\" or \"..\" nor hold / "
            "or \\."},
        CellCase{SampleColumn::SampleName, std::string(65, 'x'),
                 "Row 2, Sample name: Please enter no more than 64 characters."},
        CellCase{SampleColumn::Comment, "two\nlines",
                 "Row 2, Comment: The text may not hold line breaks, tabs or other control characters."},
        CellCase{SampleColumn::Comment, "\xC3\x28", "Row 2, Comment: The text is not valid UTF-8."},
        CellCase{SampleColumn::MethodFile, "", "Row 2, Method: Please enter a method file."}));

TEST_F(SampleListTest, TheVialRangeOfTheProcessIsTheOneTheRowsAreCheckedAgainst) {
    // The list was filled under the default range, so this shows that the range is looked up at
    // each check. "H96" would be refused with a limit of 12.
    ASSERT_TRUE(SetVialRange(1, 96));
    EXPECT_EQ(list.SetCell(0, SampleColumn::VialReference, "H96"), std::nullopt);
    EXPECT_EQ(list.Rows()[0].vialReference, "H96");
}

TEST_F(SampleListTest, TheVolumeIsShownWithTwoDecimalsAsTheInjectDialogShowsIt) {
    // 12.5 is given with one decimal and must come back as "12.50".
    ASSERT_EQ(list.SetCell(0, SampleColumn::InjectionVolume, "12.5"), std::nullopt);
    EXPECT_EQ(SampleCells::Text(list.Rows()[0], SampleColumn::InjectionVolume), "12.50");
}

TEST_F(SampleListTest, RowsAreMovedUpAndDownAndDeleted) {
    // The second index is where the row ends up, counted after it was taken out: the first row
    // goes last and the other two each move up one.
    ASSERT_EQ(list.Move(0, 2), std::nullopt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Caffeine std", "Blank 1", "Plasma 001"}));
    // The reverse move restores the order from the start.
    ASSERT_EQ(list.Move(2, 0), std::nullopt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Plasma 001", "Caffeine std", "Blank 1"}));
    ASSERT_EQ(list.Remove(1), std::nullopt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Plasma 001", "Blank 1"}));
    // Two rows are left, so index 2 is one past the end and is told as row 3.
    EXPECT_EQ(list.Remove(2), "There is no row 3.");
    // The source row exists; the target alone is enough to refuse the move.
    EXPECT_EQ(list.Move(0, 5), "There is no row 6.");
}

TEST_F(SampleListTest, ACellIsCopiedDownIntoEveryRowBelowAndNoneAbove) {
    ASSERT_EQ(list.SetCell(1, SampleColumn::MethodFile, "/data/methods/isocratic.cmm"), std::nullopt);
    ASSERT_EQ(list.CopyDown(1, SampleColumn::MethodFile), std::nullopt);
    // The second row's volume of 2.5 goes into the third, again with that one cell only.
    ASSERT_EQ(list.CopyDown(1, SampleColumn::InjectionVolume), std::nullopt);
    // The row above the copied one keeps its own method.
    EXPECT_EQ(list.Rows()[0].methodFile, "/data/methods/gradient.cmm");
    EXPECT_EQ(list.Rows()[2].methodFile, "/data/methods/isocratic.cmm");
    EXPECT_EQ(list.Rows()[2].injectionVolume, 2.5f);
    // The third row is still the blank: its other cells are not overwritten.
    EXPECT_EQ(list.Rows()[2].sampleName, "Blank 1");
}

TEST_F(SampleListTest, AnInvalidRowIsNotInsertedAndAListIsReplacedOnlyWhenEveryRowIsValid) {
    const std::vector<SampleRow> before = list.Rows();
    // The row is named by the place it would have taken, which is index 1 and so "Row 2".
    EXPECT_EQ(list.Insert(1, ValidRow("Bad", "A13")),
              "Row 2, Vial: The vial number of \"A13\" is outside the range 1 to 12.");
    std::vector<SampleRow> replacement = ThreeRows();
    // Only the last row is bad, so a replacement that took rows one at a time would be caught with
    // two of them already in.
    replacement[2].injectionVolume = 150.0f;
    EXPECT_EQ(list.Replace(replacement), "Row 3, Volume: Please enter a number between 0.00 and 100.0.");
    EXPECT_EQ(list.Rows(), before);
}

} // namespace
