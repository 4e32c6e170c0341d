// The method's printed report on pages: as a PDF read back by a reader of its own, and as pictures.

#include "apps/preview/MethodReportPages.h"

#include "tests/apps/preview/PdfText.h"
#include "PreviewMethods.h"
#include "host/framework/CGenericPrint.h"
#include "host/method/CCorvanMirelExternalEventTable.h"
#include "tests/support/TemporaryFolder.h"

#include <QColor>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace PreviewMethods;

// Reads in binary so that a PDF's bytes arrive unchanged. A file that is missing or empty gives an
// empty string.
std::string ReadAll(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A method whose report takes more than one page: every timetable full.
CorvanMirelMethod LongMethod() {
    std::vector<Row> rows;
    // Row i lies at 0.5 * i minutes with 5 * i % B, so row 3 is at 1.5 minutes with 15 %. The same
    // rows fill the auxiliary pump's table below.
    for (int i = 1; i <= PumpGradient::maxEntries; ++i)
        rows.push_back({0.5f * i, 5.0f * i, 0.0f, 10.0f});
    CorvanMirelMethod method = Method(10.0f, {0, 5, 0, 10}, rows, 1.0f, rows);
    // One event every quarter of a minute, switching on and off in turn, until the table is full.
    for (int i = 0; i < CCorvanMirelExternalEventTable::maxEntries; ++i)
        method.eventTable->AddTableEntry({0.25f * i, EventSwitch1, i % 2 == 0 ? ActionOn : ActionOff, 0.0f});
    return method;
}

// The report's lines straight from the printer, without any paging; the pages are measured against
// them.
std::vector<std::string> Printed(const CorvanMirelMethod& method) {
    CGenericPrint printer;
    method.Print(&printer);
    std::vector<std::string> lines;
    for (const CString& line : printer.GetLines())
        lines.push_back(line.GetStdString());
    return lines;
}

MethodReportPages Pages(const CorvanMirelMethod& method, const std::string& name) {
    CGenericPrint printer;
    method.Print(&printer);
    return MethodReportPages(printer, name);
}

std::string WithoutTrailingBlanks(std::string line) {
    // On a line of nothing but blanks find_last_not_of returns npos, and adding 1 wraps to 0, so
    // the whole line is erased. "ab  " is cut from position 2.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The lines drawn with text in them; blank lines leave nothing in a PDF.
std::vector<std::string> Visible(const std::vector<std::string>& lines) {
    std::vector<std::string> visible;
    for (const std::string& line : lines)
        if (!WithoutTrailingBlanks(line).empty())
            visible.push_back(WithoutTrailingBlanks(line));
    return visible;
}

// A heading is a line followed by a line of dashes of the same length, such as "Pump" above
// "----". The last line of a list has no follower and does not count.
bool IsHeadingAt(const std::vector<std::string>& lines, std::size_t i) {
    return i + 1 < lines.size() && !lines[i].empty() && lines[i + 1] == std::string(lines[i].size(), '-');
}

// Compares three views of one report: the PDF read back, LinesOn for each page, and the printed
// lines as a whole. Blank lines are dropped from each, as they cannot be seen in the PDF.
TEST(MethodReportPagesTest, ThePdfHoldsEveryLineOfTheReportPageByPageUnderTheMethodsName) {
    TemporaryFolder folder;
    const std::string path = folder.File("report.pdf");
    const MethodReportPages pages = Pages(LongMethod(), "Long.met");
    ASSERT_GE(pages.PageCount(), 2);
    std::string error;
    ASSERT_TRUE(pages.WritePdf(path, error)) << error;

    const std::optional<std::vector<PdfText::Page>> read = PdfText::Read(ReadAll(path), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(static_cast<int>(read->size()), pages.PageCount());
    std::vector<std::string> all;
    for (int page = 0; page < pages.PageCount(); ++page) {
        std::vector<std::string> shown = Visible((*read)[static_cast<std::size_t>(page)].lines);
        // The method's name and the page number must both be there before the first and last lines
        // are stripped below.
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.front(), "Long.met");
        EXPECT_EQ(shown.back(),
                  "Page " + std::to_string(page + 1) + " of " + std::to_string(pages.PageCount()));
        shown = {shown.begin() + 1, shown.end() - 1};
        EXPECT_EQ(shown, Visible(pages.LinesOn(page))) << "page " << page + 1;
        // Gathers the pages without their name and number lines, so that the sum can be compared
        // with the unpaged report.
        all.insert(all.end(), shown.begin(), shown.end());
    }
    EXPECT_EQ(all, Visible(Printed(LongMethod()))) << "nothing lost or repeated between pages";
}

TEST(MethodReportPagesTest, NoPageEndsWithAHeadingAwayFromItsSection) {
    const MethodReportPages pages = Pages(LongMethod(), "Long.met");
    for (int page = 0; page < pages.PageCount(); ++page) {
        const std::vector<std::string> lines = pages.LinesOn(page);
        EXPECT_LE(static_cast<int>(lines.size()), MethodReportPages::LinesPerPage);
        // The first page begins as the report does; later pages must not waste their first line on
        // a blank.
        if (page > 0) {
            EXPECT_FALSE(lines.front().empty()) << "page " << page + 1 << " begins blank";
        }
        if (page + 1 == pages.PageCount())
            continue;
        // Looks at the last three lines of a page that has a successor, each as a heading or as
        // the dashes under one. So at least three lines must follow the dashes on the same page.
        // Shorter pages start at 0, since the unsigned subtraction would wrap.
        for (std::size_t i = lines.size() >= 3 ? lines.size() - 3 : 0; i < lines.size(); ++i)
            EXPECT_FALSE(IsHeadingAt(lines, i) || (i > 0 && IsHeadingAt(lines, i - 1)))
                << "page " << page + 1 << " ends with the heading \"" << lines[i] << "\"";
    }
}

TEST(MethodReportPagesTest, AFailedWriteNamesThePathAndKeepsTheOldReport) {
    TemporaryFolder folder;
    std::string error;
    const MethodReportPages pages = Pages(BinaryGradient(), "Binary.met");
    const std::string missingFolder = folder.File("no-such-folder/report.pdf");
    EXPECT_FALSE(pages.WritePdf(missingFolder, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    const std::string old = folder.File("old.pdf");
    std::ofstream(old) << "the old report";
    // Read-only for its owner. On POSIX a rename over such a file succeeds if the folder is
    // writable, so a writer that replaces files by renaming has to check the old file itself.
    std::filesystem::permissions(old, std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    EXPECT_FALSE(pages.WritePdf(old, error)) << "a read-only report is not replaced";
    EXPECT_EQ(ReadAll(old), "the old report");
}

TEST(MethodReportPagesTest, APageImageIsTheA4PageAtItsResolutionWithThePagesOwnText) {
    const MethodReportPages pages = Pages(LongMethod(), "Long.met");
    const QImage first = pages.PageImage(0, 72);
    const QImage second = pages.PageImage(1, 72);
    // A4 is 595 by 842 points of 1/72 inch, so at 72 dots per inch a pixel is a point, and 144
    // doubles both sides.
    EXPECT_EQ(first.size(), QSize(595, 842));
    EXPECT_EQ(pages.PageImage(0, 144).size(), QSize(1190, 1684));
    // Counts the pixels darker than mid-grey; a blank page would leave this near zero.
    int dark = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            dark += qGray(first.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 1000) << "text is drawn";
    EXPECT_NE(first, second);
    // Past the end either answer is accepted: no image, or the same image for two different page
    // numbers, which means it carries nothing of its own.
    EXPECT_TRUE(pages.PageImage(pages.PageCount(), 72).isNull() ||
                pages.PageImage(pages.PageCount(), 72) == pages.PageImage(pages.PageCount() + 1, 72))
        << "a page past the end shows nothing of the report";
}

// A printer that got no lines still gives a page to show or print, with no report lines on it.
TEST(MethodReportPagesTest, AnEmptyReportIsOnePage) {
    const MethodReportPages pages(CGenericPrint(), "Empty.met");
    EXPECT_EQ(pages.PageCount(), 1);
    EXPECT_TRUE(pages.LinesOn(0).empty());
}

} // namespace
