// The viewer's method file modes run as a person runs them: a method's planned run as a picture, its
// report as a PDF and a picture of its first page, and clear failures for what is no method file.

#include "apps/audit/AuditUser.h"
#include "apps/audit/Sha256.h"
#include "host/framework/CGenericPrint.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/PumpGradient.h"
#include "tests/apps/preview/PdfText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that hashes and signatures see the exact bytes. A file that cannot be opened
// gives an empty string, which then fails the caller's check on how it begins.
std::string ReadAll(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Each call builds the same method afresh. SetUp saves one to disk and the report test prints
// another in this process, so the two can be compared only while this function stays free of
// anything that varies between calls.
CorvanMirelMethod GradientMethod() {
    CorvanMirelMethod method;
    method.pumpInitialCons->runTime = 12.0f;
    method.pumpInitialCons->columnName = "C18 capillary";
    method.pumpGradient->AddEntry({8.0f, 80.0f, 0.0f, 0.0f, 6.0f, 6});
    return method;
}

class ViewerMethodRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(home());
        fs::create_directory(runtime());
        // Replace sets the mode to exactly owner read, write and execute, whatever the umask left;
        // Qt expects a runtime folder that belongs to its user alone.
        fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
        ASSERT_TRUE(GradientMethod().SaveMethodToDiskFile(method().c_str()));
    }
    // Starts the real viewer as a separate process with its own home and runtime folders. The
    // offscreen platform plugin lets it draw without a display. Runs within one test use the same
    // two output files, so a result is examined before the next run starts.
    ProgramRun Run(std::vector<std::string> arguments) const {
        std::vector<std::string> environment = ProgramRun::IsolatedEnvironment(home(), runtime());
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        return ProgramRun::Run(VIEWER_PATH, std::move(arguments), std::move(environment),
                               folder.Path() / "errors.txt", folder.Path() / "output.txt");
    }
    fs::path home() const { return folder.Path() / "home"; }
    fs::path runtime() const { return folder.Path() / "run"; }
    std::string method() const { return folder.File("Gradient.met"); }
    std::string out(const std::string& name) const { return folder.File(name); }

    TemporaryFolder folder;
};

TEST_F(ViewerMethodRunTest, WritesThePlannedRunAndTheReportSayingNothing) {
    struct Case {
        std::vector<std::string> arguments;
        // Only the first bytes are compared, enough to tell a PNG from a PDF without fixing the
        // drawing itself.
        std::vector<std::pair<std::string, std::string>> written; // file, how it begins
    };
    const Case cases[] = {
        {{"--gradient", method(), "--png", out("chart.png")}, {{"chart.png", "\x89PNG"}}},
        {{"--print", method(), "--pdf", out("report.pdf")}, {{"report.pdf", "%PDF-"}}},
        {{"--print", method(), "--pdf", out("both.pdf"), "--png", out("page.png")},
         {{"both.pdf", "%PDF-"}, {"page.png", "\x89PNG"}}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
        // Success has to be silent on the error stream, so a stray warning from the viewer fails
        // the case even when its files are right.
        EXPECT_EQ(run.errorOutput, "");
        for (const auto& [file, begins] : c.written)
            EXPECT_TRUE(ReadAll(out(file)).starts_with(begins)) << file;
    }
}

TEST_F(ViewerMethodRunTest, ThePdfHoldsTheMethodsReport) {
    ASSERT_EQ(Run({"--print", method(), "--pdf", out("report.pdf")}).exitCode, 0);
    std::string error;
    const std::optional<std::vector<PdfText::Page>> pages = PdfText::Read(ReadAll(out("report.pdf")), error);
    ASSERT_TRUE(pages) << error;
    // Each line ends with a newline when the pages are joined, so a search text ending in "\n"
    // also proves that nothing follows it on its line.
    std::string text;
    for (const PdfText::Page& page : *pages)
        for (const std::string& line : page.lines)
            text += line + "\n";
    // The expected lines come from printing an equal method here rather than from a fixed list, so
    // a change to the report's wording needs no change in this test.
    CGenericPrint printer;
    GradientMethod().Print(&printer);
    for (const CString& line : printer.GetLines()) {
        std::string wanted = line.GetStdString();
        // Trailing spaces are cut before the search. For a line of spaces alone, find_last_not_of
        // gives npos, adding 1 wraps it to 0 and the whole line goes; the empty text is then found
        // at once, so blank lines pass.
        wanted.erase(wanted.find_last_not_of(' ') + 1);
        EXPECT_NE(text.find(wanted), std::string::npos) << '"' << wanted << "\" is not in the PDF";
    }
    EXPECT_NE(text.find("Gradient.met\n"), std::string::npos) << "the method's name heads the pages";
    // What the printout is of: a file the host never saved, so no trail names its version.
    EXPECT_NE(text.find(" by " + AuditUser::Name() + ". Method version: not in an audit trail.\n"),
              std::string::npos)
        << text;
    // The hash is taken from the file on disk, not from the method in memory, so it ties the
    // printout to those exact bytes.
    EXPECT_NE(text.find("Method file SHA-256: " + Sha256::Hex(ReadAll(method())) + "\n"), std::string::npos)
        << text;
}

TEST_F(ViewerMethodRunTest, WhatIsNoMethodFileEndsWithItsReasonAndWritesNothing) {
    const std::string fifo = folder.File("fifo.met");
    // Opening a pipe for reading blocks until a writer comes, and none does here: the viewer has
    // to look at the kind of file before opening it, or this case would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.File("large.met");
    { std::ofstream(large) << "{"; }
    // Extends the one-byte file to 17 MiB, 17,825,792 bytes, with the added bytes reading as
    // zeros. The stream above is closed by its block, so the brace is already on disk.
    ASSERT_EQ(::truncate(large.c_str(), 17 * 1024 * 1024), 0);
    const std::string corrupt = folder.File("corrupt.met");
    // The text stops in the middle of a key, so it begins like a method file but is not complete
    // JSON. The temporary stream closes at the end of the statement, before any run reads the
    // file.
    std::ofstream(corrupt) << "{\"format\": \"Corvan Mirel LC method\", \"vers";
    struct Case {
        std::string path;
        std::string says;
    };
    const Case cases[] = {
        {folder.File("missing.met"), "missing.met"},
        {home().string(), "is not a regular file"},
        {fifo, "is not a regular file"},
        {large, "large.met"},
        {corrupt, "corrupt.met"},
    };
    // Both modes are tried on each path, since each has to refuse the same files with the same
    // opening words. Exit code 1 means the work failed; a wrong set of options ends with 2.
    for (const Case& c : cases) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--gradient", c.path, "--png", out("chart.png")},
              std::vector<std::string>{"--print", c.path, "--pdf", out("report.pdf")}}) {
            const ProgramRun run = Run(arguments);
            EXPECT_EQ(run.exitCode, 1) << arguments[0] << " " << c.path;
            EXPECT_TRUE(run.errorOutput.starts_with("corvan-viewer: the method file could not be read: "))
                << run.errorOutput;
            EXPECT_NE(run.errorOutput.find(c.says), std::string::npos) << run.errorOutput;
        }
        // All cases share one folder, so a picture left by any earlier case would show up here as
        // well.
        EXPECT_FALSE(fs::exists(out("chart.png")));
        EXPECT_FALSE(fs::exists(out("report.pdf")));
    }
}

TEST_F(ViewerMethodRunTest, AnOutputThatCannotBeWrittenIsNamed) {
    // The folder "none" is never created, so the method is read but its output has nowhere to go.
    // The third case gives --print a picture and no PDF and still ends with 1, so that pairing is
    // accepted as usage; --print with neither is refused with 2 in the next test.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--gradient", method(), "--png", out("none/chart.png")},
          std::vector<std::string>{"--print", method(), "--pdf", out("none/report.pdf")},
          std::vector<std::string>{"--print", method(), "--png", out("none/page.png")}}) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errorOutput.find(out("none")), std::string::npos) << run.errorOutput;
    }
}

TEST_F(ViewerMethodRunTest, OptionsThatDoNotGoTogetherAreAUsageError) {
    // The method file exists and the output folder is writable, so only the combination of options
    // can cause the failure. Each text is a fragment of the message, looked for anywhere in the
    // error output.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--print", method()}, "--print writes its report with --pdf FILE"},
        {{"--pdf", out("report.pdf")}, "--pdf goes with --print"},
        {{"--gradient", method(), "--pdf", out("report.pdf")}, "--pdf goes with --print"},
        {{"--gradient", method(), "--print", method(), "--png", out("x.png")}, "not both"},
        {{"--gradient", method(), "--status-view", "--png", out("x.png")}, "no other window"},
        {{"--print", method(), "--module", "CorvanMirel", "--pdf", out("r.pdf")}, "no other window"},
    };
    for (const auto& [arguments, says] : cases) {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[0];
        EXPECT_NE(run.errorOutput.find(says), std::string::npos) << run.errorOutput;
    }
}

} // namespace
