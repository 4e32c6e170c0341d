// corvan-audit run as a person runs it: the history printed, and the exit status saying whether the
// trail is intact.

#include "apps/audit/AuditTrail.h"
#include "apps/audit/AuditTrailWriter.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "tests/apps/audit/AuditedSave.h"
#include "tests/apps/audit/InstalledRegistry.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string output;
    std::string errors;
};

// Each test gets its own folder, which serves as the home of the tool's process and holds the
// method file, its trail and the registry database. Save writes through the library in the test's
// process and Run then starts the real tool, so the two meet only through files on disk.
class AuditToolTest : public ::testing::Test {
protected:
    ToolRun Run(std::vector<std::string> arguments) {
        const fs::path output = folder.Path() / "out.txt";
        const fs::path errors = folder.Path() / "err.txt";
        const ProgramRun run =
            ProgramRun::Run(AUDIT_TOOL_PATH, std::move(arguments),
                            ProgramRun::IsolatedEnvironment(folder.Path(), {}), errors, output);
        std::ifstream in(output);
        // The default-constructed iterator marks the end of the stream, so the whole output is
        // read with its blank lines and spaces kept.
        return {run.exitCode, std::string(std::istreambuf_iterator<char>(in), {}), run.errorOutput};
    }
    // The clock stands still at 2026-12-25T06:07:53Z, so every entry carries the same time and the
    // expected output can be written out in full.
    void Save(const std::string& text, const std::string& user) {
        const AuditTrailWriter writer(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1798178873)); }, user);
        std::string reason;
        // A failed ASSERT here leaves only this helper. The test that called it goes on and fails
        // at its own checks.
        ASSERT_TRUE(AuditedSave(writer, method, text, reason)) << reason;
    }

    // The registry the tool opens in its home.
    static std::string RegistryFile(const TemporaryFolder& folder) {
        // The folders must exist before the backend is given the path, so they are made while the
        // argument for its constructor is worked out.
        fs::create_directories(folder.Path() / ".config" / "orvantis");
        return (folder.Path() / ".config" / "orvantis" / "registry.sqlite3").string();
    }

    // The folder has to be declared first: members are built in this order, and both the registry
    // and the method path are made from it. It is also destroyed last, after the registry.
    TemporaryFolder folder;
    InstalledRegistry registry{std::make_unique<SqliteRegistryBackend>(RegistryFile(folder))};
    std::string method = folder.File("Gradient.corvanmirel");
};

TEST_F(AuditToolTest, PrintsTheHistoryAndSaysWhetherTheTrailIsIntact) {
    Save(R"({"pump":{"flow":0.5}})", "ana");
    Save(R"({"pump":{"flow":0.75}})", "ben");
    ToolRun run = Run({method});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The whole text is compared, so a changed blank line or indent fails too. Entry 1 shows
    // (none) because no file stood there before the first save.
    EXPECT_EQ(run.output, "Audit trail of " + method +
                              "\n\n"
                              "Entry 1  2026-12-25T06:07:53Z  ana\n"
                              "  /pump/flow: (none) -> 0.5\n\n"
                              "Entry 2  2026-12-25T06:07:53Z  ben\n"
                              "  /pump/flow: 0.5 -> 0.75\n\n"
                              "The trail is intact: 2 entries.\n");

    // Once another save follows, the second entry cannot say someone else saved it.
    Save(R"({"pump":{"flow":0.75}})", "ana");
    // The third save repeats the text of the second, so it adds an entry without touching any
    // value. What counts is that it chains to entry 2, which makes a later edit of that entry
    // visible.
    const std::string trail = AuditTrail::PathFor(method);
    std::ifstream in(trail);
    std::string text(std::istreambuf_iterator<char>(in), {});
    text.replace(text.find("\"ben\""), 5, "\"eve\"");
    // The temporary stream is closed at the end of this statement, so the altered trail is on disk
    // before the tool starts.
    std::ofstream(trail, std::ios::trunc) << text;
    run = Run({method});
    // Status 1 means the trail was read and found broken. A wrong call or an unreadable file gives
    // 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.output.find("The trail is broken at entry 2: entry 2 was altered: entry 3 does not chain to it."),
        std::string::npos)
        << run.output;
}

TEST_F(AuditToolTest, AMethodFilesChangesReadAsTheEditorShowsThem) {
    Save(R"({"pumpInitialConditions":{"flow":0.5},"timedEvents":[{"time":-1,"event":7,"action":21}]})",
         "ana");
    Save(R"({"pumpInitialConditions":{"flow":0.6},"timedEvents":[{"time":-1,"event":7,"action":20}]})",
         "ben");
    const ToolRun run = Run({method});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.output.find("Entry 2  2026-12-25T06:07:53Z  ben\n"
                              "  Initial Conditions, Flow (ul/min): 0.5 -> 0.6\n"
                              "  Timed Events, row 1, Action: Vent -> System\n"),
              std::string::npos)
        << run.output;
    // This line belongs to entry 1, where every field is new. The time stays -1 in the second
    // save, so entry 2 does not mention it.
    EXPECT_NE(run.output.find("  Timed Events, row 1, Time (mins): (none) -> Init\n"), std::string::npos)
        << run.output;
}

TEST_F(AuditToolTest, AWrongCallOrFilesThatCannotBeReadExitWithTwo) {
    fs::create_directory(folder.Path() / "folder.corvanmirel");
    fs::create_directory(folder.Path() / "folder.corvanmirel.audit");
    // A trail that is a link to a whole trail, which a save would refuse.
    Save(R"({"pump":{"flow":0.5}})", "ana");
    // The trail is moved and linked back under its old name, so its contents are still good and
    // only the link can be the reason for the refusal.
    fs::rename(AuditTrail::PathFor(method), folder.Path() / "elsewhere.audit");
    fs::create_symlink(folder.Path() / "elsewhere.audit", AuditTrail::PathFor(method));
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{}, "usage: corvan-audit METHOD"},
        {{"a", "b"}, "usage: corvan-audit METHOD"},
        {{"--help"}, "usage: corvan-audit METHOD"},
        {{folder.File("missing.corvanmirel")}, "nor its audit trail"},
        {{folder.File("folder.corvanmirel")}, "is not a regular file"},
        {{method}, "is a symbolic link, which saves do not accept"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
        // With status 2 nothing may reach standard output, so a caller cannot take a message for a
        // history.
        EXPECT_TRUE(run.output.empty()) << run.output;
    }
}

} // namespace
