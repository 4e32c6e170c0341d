/*
 * Starts small programs through StartProgram and judges them by what they report, how they exit or
 * why they did not start. Tests of what a child receives go through RunReport, which has the child
 * write a report into the test's own folder, waits for its end and then reads the file. The others
 * look at the result of WaitForProgramExit, or at the error of a failed start.
 */
#include "platform/system/StartProgram.h"

#include "ChildProgram.h"
#include "ScopedEnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's report: working folder, marker variable, open files beyond 0-2, then its arguments.
std::vector<std::string> ReadReport(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> fields;
    // Each field ends in a zero byte, so spaces, line breaks and empty arguments survive, and the
    // last zero adds no extra field.
    for (std::string field; std::getline(in, field, '\0');)
        fields.push_back(field);
    return fields;
}

class StartProgramTest : public testing::Test {
protected:
    std::vector<std::string> RunReport(const std::vector<std::string>& arguments,
                                       const std::vector<ProgramVariable>& variables = {}) {
        std::vector<std::string> all = {"report", m_report};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const ProgramStart child = StartProgram(ChildProgramPath(), all, variables);
        EXPECT_TRUE(child.started) << child.error;
        // The report is complete only once the child has ended, so the wait must come before the
        // read.
        EXPECT_EQ(WaitForProgramExit(child.processId), 0);
        return ReadReport(m_report);
    }

    TemporaryFolder m_folder;
    std::string m_report = m_folder.File("report");
};

TEST_F(StartProgramTest, ArgumentsArriveExactlyAsGivenWithoutAShell) {
    // A shell would change or run most of these: "$HOME" would expand and "; touch" would create
    // the file "hacked". The empty string must keep its place in the list.
    const std::vector<std::string> arguments = {
        "plain", "two words", "$HOME", "; touch " + m_folder.File("hacked"), "*", "'quoted'", "a\"b\\c",
        "",      "|| false",  "`id`"};
    const std::vector<std::string> report = RunReport(arguments);
    ASSERT_EQ(report.size(), 3 + arguments.size());
    // Skips the three fields that come before the arguments.
    EXPECT_EQ(std::vector<std::string>(report.begin() + 3, report.end()), arguments);
    EXPECT_FALSE(std::ifstream(m_folder.File("hacked")).good());
}

TEST_F(StartProgramTest, TheProgramSharesEnvironmentAndFolderButNoOpenFiles) {
    const ScopedEnvironmentVariable marker("ORVANTIS_CHILD_MARKER", "marked for the child");
    // Opened without O_CLOEXEC, so a plain fork and exec would pass it on. The child must still
    // count 0 files beyond the standard three.
    const int inheritable = open("/dev/null", O_RDONLY);
    ASSERT_GE(inheritable, 3);
    char folder[4096] = {};
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);

    const std::vector<std::string> report = RunReport({});
    close(inheritable);
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], folder);
    EXPECT_EQ(report[1], "marked for the child");
    EXPECT_EQ(report[2], "0");
}

TEST_F(StartProgramTest, AGivenVariableTakesThePlaceOfThisProcesssOwn) {
    const ScopedEnvironmentVariable marker("ORVANTIS_CHILD_MARKER", "this process's value");
    const std::vector<std::string> report =
        RunReport({}, {{"ORVANTIS_CHILD_MARKER", "the child's value; $HOME `id`"}});
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[1], "the child's value; $HOME `id`");
    // The given value goes to the child alone; this process keeps its own.
    EXPECT_STREQ(std::getenv("ORVANTIS_CHILD_MARKER"), "this process's value") << "ours is left alone";
}

TEST_F(StartProgramTest, AVariableThatCannotBePassedFailsTheStart) {
    // An empty name, a name with "=" and zero bytes in name or value. "A=B" with "value" would
    // reach the child as A holding "B=value". The explicit length 3 keeps the zero byte inside the
    // string.
    for (const ProgramVariable& variable :
         {ProgramVariable{"", "value"}, ProgramVariable{"A=B", "value"},
          ProgramVariable{std::string("A\0B", 3), "value"}, ProgramVariable{"A", std::string("x\0y", 3)}}) {
        const ProgramStart child = StartProgram(ChildProgramPath(), {"exit", "0"}, {variable});
        EXPECT_FALSE(child.started) << variable.name;
        EXPECT_FALSE(child.error.empty());
    }
}

TEST_F(StartProgramTest, BareNamesAreFoundOnThePath) {
    const std::string childFolder = ChildProgramPath().substr(0, ChildProgramPath().rfind('/'));
    const char* path = std::getenv("PATH");
    // The child's folder goes in front and the old path stays behind it, so other programs can
    // still be found.
    const ScopedEnvironmentVariable searchPath("PATH", childFolder + ":" + (path != nullptr ? path : ""));
    const ProgramStart child = StartProgram("test_platform_system_child", {"exit", "7"});
    ASSERT_TRUE(child.started) << child.error;
    EXPECT_EQ(WaitForProgramExit(child.processId), 7);
}

TEST_F(StartProgramTest, AProgramThatCannotStartIsAFailureWithItsReason) {
    const std::string notExecutable = m_folder.File("plain-file");
    std::ofstream(notExecutable) << "data";
    // The last name would be cut to "true" at its zero byte, and that program exists on most
    // systems. It must be refused as a whole rather than started under the shorter name.
    for (const std::string& program :
         {std::string("no-such-program-anywhere"), std::string("/nonexistent/program"), notExecutable,
          std::string(), std::string("true\0rm", 7)}) {
        const ProgramStart child = StartProgram(program);
        EXPECT_FALSE(child.started) << program;
        EXPECT_FALSE(child);
        EXPECT_FALSE(child.error.empty()) << program;
        EXPECT_EQ(child.processId, -1);
    }
    // The same rule for arguments: cut at the zero byte, this one would pass as "0".
    const ProgramStart withZero = StartProgram(ChildProgramPath(), {"exit", std::string("0\0 1", 4)});
    EXPECT_FALSE(withZero.started);
    EXPECT_NE(StartProgram("no-such-program-anywhere").error.find("no-such-program-anywhere"),
              std::string::npos);
}

TEST_F(StartProgramTest, EndedProgramsAreCollectedSoNoneLingers) {
    const ProgramStart child = StartProgram(ChildProgramPath(), {"exit", "3"});
    ASSERT_TRUE(child.started) << child.error;
    EXPECT_EQ(WaitForProgramExit(child.processId), 3);
    // Already collected: nothing is left to wait for.
    EXPECT_EQ(waitpid(child.processId, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_FALSE(WaitForProgramExit(child.processId));
    // This process is not its own child, so there is no exit code to return.
    EXPECT_FALSE(WaitForProgramExit(getpid()));
}

TEST_F(StartProgramTest, AKilledProgramReportsItsSignal) {
    // Thirty seconds leave ample time for the signal to arrive while the program still runs.
    const ProgramStart child = StartProgram("sleep", {"30"});
    ASSERT_TRUE(child.started) << child.error;
    ASSERT_EQ(kill(child.processId, SIGTERM), 0);
    // Follows the shell's convention: SIGTERM is 15, so the result is 143.
    EXPECT_EQ(WaitForProgramExit(child.processId), 128 + SIGTERM);
}

} // namespace
