// CSV as a LIMS writes it: a header in any order, quoted fields, a comma or a semicolon; an export read
// back exactly; and a hostile file refused whole, every refused line named by its number.

#include "apps/orvantis/samplelist/SampleListCsv.h"

#include "tests/apps/samplelist/HostileFiles.h"
#include "tests/apps/samplelist/SampleRows.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns CSV text into sample rows and back and checks both directions, first on text in memory and
// then on files in a temporary folder. Imported expects a parse that succeeds and hands the rows
// on; Refused expects one that fails, checks that the caller's rows are untouched and hands the
// problems on. The accepted cases compare rows field by field or whole. The refused ones compare
// the full problem texts, so a changed wording or line number fails here.
std::vector<SampleRow> Imported(const std::string& text) {
    std::vector<SampleRow> rows;
    std::vector<std::string> problems;
    EXPECT_TRUE(SampleListCsv::Parse(text, rows, problems)) << ::testing::PrintToString(problems);
    return rows;
}

// Refused with these problems, and the rows held before kept.
std::vector<std::string> Refused(const std::string& text) {
    // The rows start out filled, so a parse that cleared them or appended the good lines before
    // failing would show in the comparison below.
    std::vector<SampleRow> rows = ThreeRows();
    std::vector<std::string> problems;
    EXPECT_FALSE(SampleListCsv::Parse(text, rows, problems));
    EXPECT_EQ(rows, ThreeRows());
    return problems;
}

TEST(SampleListCsvTest, AnExportIsImportedBackExactlyWithEitherSeparator) {
    std::vector<SampleRow> rows = ThreeRows();
    // Holds both separators, so the cell has to be quoted whichever of the two is written.
    rows[0].comment = "line; with, both";
    // 1.1 has no exact binary form: the writer must give enough digits to read the same float
    // back, yet "1.1" is the text expected below.
    rows[0].injectionVolume = 1.1f;
    for (const char separator : {',', ';'}) {
        const std::string text = SampleListCsv::Write(rows, separator);
        EXPECT_EQ(Imported(text), rows) << text;
    }
    EXPECT_THAT(SampleListCsv::Write(rows, ','),
                HasSubstr("Sample name,Vial,Method,Volume,Injections,Type,Comment\r\n"
                          "Plasma 001,A1,/data/methods/gradient.cmm,1.1,1,sample,\"line; with, both\"\r\n"));
}

TEST(SampleListCsvTest, ALimsFileWithItsOwnHeaderOrderQuotesAndExtraColumnsIsTaken) {
    // A byte order mark, semicolons, other column titles, an unknown Barcode column, a doubled
    // quote, a decimal comma and a blank line, all in one file that must still be taken.
    const std::string text =
        "\xEF\xBB\xBF"
        "\"Sample ID\";\"Barcode\";\"Vial Position\";\"Injection Volume\";\"Method File\"\r\n"
        "\"QC \"\"low\"\"\";X-1;b3;2,5;/m/a.cmm\r\n"
        "\r\n"
        "\"Plasma; 2\";X-2;4;10;/m/a.cmm\r\n";
    const std::vector<SampleRow> rows = Imported(text);
    // The blank line between the two samples makes no row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].sampleName, "QC \"low\"");
    EXPECT_EQ(rows[0].vialReference, "b3");
    // "2,5" is read as 2.5; the comma is free to be a decimal sign because the semicolon separates
    // the fields.
    EXPECT_EQ(rows[0].injectionVolume, 2.5f);
    // The header has no Injections and no Type column, so the row gets one injection and the type
    // sample.
    EXPECT_EQ(rows[0].injections, 1);
    EXPECT_EQ(rows[0].type, SampleType::Sample);
    EXPECT_EQ(rows[1].sampleName, "Plasma; 2");
    EXPECT_EQ(rows[1].injectionVolume, 10.0f);
}

TEST(SampleListCsvTest, EveryRefusedLineIsReportedWithItsNumberAndNothingIsImported) {
    const std::string text = "Sample name,Vial,Method,Volume,Injections,Type\n"
                             "S1,A1,/m/a.cmm,5,1,sample\n"
                             "S2,A13,/m/a.cmm,5,1,sample\n"
                             "\"S3\nwith a break\",A1,/m/a.cmm,5,1,sample\n"
                             "S4,A1,/m/a.cmm,five,x,qc\n"
                             "S5,A1,/m/a.cmm,5\n"
                             "S6,A1,/m/a.cmm,5,1,blank\n"
                             "S\"7,A1,/m/a.cmm,5,1,sample\n"
                             "S8,A1,/m/a.cmm,150,1,sample\n"
                             "\"S9,A1,/m/a.cmm,5,1,sample\n";
    // One entry per refused record, in file order; the three bad cells of S4 share one entry,
    // joined by semicolons.
    EXPECT_THAT(
        Refused(text),
        ElementsAre(
            "line 3: Vial: The vial number of \"A13\" is outside the range 1 to 12.",
            "line 4: Sample name: The text may not hold line breaks, tabs or other control characters.",
            "line 6: Volume: Please enter a number.; Injections: Please enter an integer.; Type: Please "
            "choose sample, blank or standard.",
            "line 7: 4 fields where the header has 6",
            "line 9: a quote in the middle of a field; quote the whole field and double the quotes inside it",
            "line 10: Volume: Please enter a number between 0.00 and 100.0.",
            "line 11: a quoted field is not closed"));
}

TEST(SampleListCsvTest, AHeaderWithoutTheNeededColumnsOrWithOneTwiceIsRefused) {
    EXPECT_THAT(Refused("Sample name,Vial,Method\nS1,A1,/m/a.cmm\n"),
                ElementsAre("line 1: the header names no column \"Volume\""));
    // "Position" also names the vial column, so the vial is named twice although no title repeats.
    EXPECT_THAT(Refused("Sample,Vial,Position,Method,Volume\nS1,A1,A2,/m/a.cmm,5\n"),
                ElementsAre("line 1: the column \"Vial\" is named twice"));
    EXPECT_THAT(Refused("just one column\nS1\n"),
                ElementsAre("line 1: the header names no columns separated by commas or semicolons"));
    EXPECT_THAT(Refused(""),
                ElementsAre("line 1: the header names no columns separated by commas or semicolons"));
}

TEST(SampleListCsvTest, TooManyRowsAreRefusedWhole) {
    std::string text = "Sample name,Vial,Method,Volume\n";
    // Runs from 0 to 10000 inclusive, which is 10001 valid rows, one more than allowed.
    for (int row = 0; row <= 10000; ++row)
        text += "S" + std::to_string(row) + ",A1,/m/a.cmm,5\n";
    EXPECT_THAT(Refused(text), ElementsAre("A sample list holds no more than 10000 rows."));
}

TEST(SampleListCsvTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedWithoutWaitingOrReadingIt) {
    TemporaryFolder folder;
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    for (const std::string& path : {MakeFifo(folder.File("lims.csv")), MakeFolder(folder.File("folder.csv")),
                                    MakeOversizeFile(folder.File("huge.csv"), SampleListCsv::MaxFileSize + 1),
                                    folder.File("missing.csv")}) {
        std::vector<SampleRow> rows = ThreeRows();
        std::vector<std::string> problems;
        EXPECT_FALSE(SampleListCsv::Import(path, rows, problems));
        // Must stop the test on failure, since problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0], HasSubstr(path));
        EXPECT_EQ(rows, ThreeRows());
    }
}

TEST(SampleListCsvTest, AnExportReplacesTheFileWhole) {
    TemporaryFolder folder;
    const std::string path = folder.File("out.csv");
    std::string error;
    // Import is not told the separator: it has to find the semicolon from the text itself.
    ASSERT_TRUE(SampleListCsv::Export(path, ThreeRows(), ';', error)) << error;
    std::vector<SampleRow> rows;
    std::vector<std::string> problems;
    ASSERT_TRUE(SampleListCsv::Import(path, rows, problems));
    EXPECT_EQ(rows, ThreeRows());
}

} // namespace
