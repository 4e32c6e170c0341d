/*
 * Prints instrument methods through a CGenericPrint and checks the text that comes out. Most tests
 * go through Report, which turns a method into one string, and compare that string with expected
 * fragments or with a second report. The printer gathers text across calls to Print, so each test
 * that compares whole reports starts from a printer of its own. The last test carries the same
 * text on to a file and reads it back.
 */
#include "ChangedMethod.h"
#include "host/framework/CGenericPrint.h"
#include "host/method/CorvanMirelMethod.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// A new printer for each call keeps the text of one report out of the next.
std::string Report(const CorvanMirelMethod& method) {
    CGenericPrint printer;
    method.Print(&printer);
    return printer.GetText().GetStdString();
}

TEST(MethodReportTest, TheReportShowsEveryPart) {
    const std::string report = Report(ChangedMethod());
    const char* expected[] = {
        "Corvan Mirel LC Method",
        // pump initial conditions, initial events, method type, chart
        "Pump Initial Conditions",
        "Water + 0.1% formic acid",
        "Flow (ul/min)",
        "0.100",
        "999.99",
        "C18 150 x 0.3 mm",
        "Initial Events",
        "Toggle",
        "Position 2",
        "Method Type",
        "Wet Prime",
        "Chart Recording",
        "Column Temp",
        // the timetables
        "Gradient Timetable",
        "   12.34",
        "33.3",
        "Auxiliary Pump Flow Timetable",
        "   30.00",
        // timed events
        "Timed Events",
        "Init",
        "Set Temperature",
        "Sample Temp",
        "4.2",
        "Solvent Select",
        "Solvent A2",
        // mix and sampler
        "Mix Method",
        "99.90",
        "Sampler Initial Conditions",
        "B12",
        "uL Pickup",
        "Fast",
        "35.9",
    };
    // Only presence is checked, so the order of the fragments above and how often each occurs are
    // left open.
    for (const char* text : expected)
        EXPECT_THAT(report, HasSubstr(text));
}

TEST(MethodReportTest, EmptyTablesSaySoAndUnknownCodesShowAsNumbers) {
    CorvanMirelMethod method;
    // 7 has no name in the report, so the row must fall back to the bare number.
    method.pumpInitialCons->methodType = 7;
    const std::string report = Report(method);
    std::size_t emptyTables = 0;
    // Each search starts one character past the last hit, so no occurrence counts twice.
    for (std::size_t at = report.find("(no rows)"); at != std::string::npos;
         at = report.find("(no rows)", at + 1))
        ++emptyTables;
    EXPECT_EQ(emptyTables, 3u);
    // The match is case sensitive, so the "Method Type" heading cannot satisfy it.
    EXPECT_THAT(report, ContainsRegex("Method type +7\n"));
    EXPECT_THAT(Report(ChangedMethod()), Not(HasSubstr("(no rows)")));
}

TEST(MethodReportTest, PrintingWithoutAPrinterDoesNothing) {
    const CorvanMirelMethod method = ChangedMethod();
    CGenericPrint printer;
    method.Print(nullptr);
    method.Print(&printer);
    // Nothing of the print without a printer lingers: the next report is the whole report, once.
    EXPECT_EQ(printer.GetText().GetStdString(), Report(ChangedMethod()));
}

TEST(MethodReportTest, TheReportIsWrittenAsAText) {
    TemporaryFolder folder;
    const std::string path = folder.File("report.txt");
    CGenericPrint printer;
    ChangedMethod().Print(&printer);
    ASSERT_TRUE(printer.WriteTextReport(path.c_str())) << printer.LastError().GetString();
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    const std::string written = contents.str();
    EXPECT_EQ(written, printer.GetText().GetStdString());
    // Equality holds only if every line, the last included, ends in a newline.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), printer.GetLineCount());
}

} // namespace
