// The host run as a person runs it: the scripted session in its short form must pass and leave its
// pictures and logs; a missing or broken module library is a clear message and exit code, not a crash.

#include "tests/support/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Starts the built host as a separate process and judges it from outside, by exit code, error
// output and the files it leaves. Before each test the fixture makes a fresh temporary root, which
// Run turns into the host's home and runtime folders. Two parameterized suites send prepared
// faults down the same path: module libraries that cannot be used, and session folders the host
// must refuse. The constants are the exit codes expected of a failed start.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// Expected for an unusable module library and for a refused session folder alike, so those tests
// tell the cases apart by the message.
constexpr int kModuleFailure = 3;

class OrvantisRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "orvantis-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "home");
        fs::create_directory(root / "runtime");
        // create_directory leaves the mode to the umask, often 0755; this sets 0700 whatever umask
        // the tests run under.
        fs::permissions(root / "runtime", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(root); }

    // Home and runtime folders always lie under root, and the error output is collected in
    // errors.txt there. With offscreen false the Qt platform is left unset, which is how a start
    // without a display is tried.
    ProgramRun Run(std::vector<std::string> arguments, bool offscreen = true) const {
        std::vector<std::string> environment =
            ProgramRun::IsolatedEnvironment(root / "home", root / "runtime");
        if (offscreen)
            environment.push_back("QT_QPA_PLATFORM=offscreen");
        return ProgramRun::Run(ORVANTIS_PATH, std::move(arguments), std::move(environment),
                               root / "errors.txt");
    }

    // A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
    // search for its text.
    std::string Read(const fs::path& path) const {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path root;
};

TEST_F(OrvantisRunTest, ShortScriptedSessionPassesAndLeavesPicturesAndLogs) {
    const fs::path folder = root / "demo";
    const ProgramRun run = Run({"--demo", "--short", "--demo-dir", folder.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput << Read(folder / "demo.log");
    // file_size throws for a missing file, so an absent picture counts as 0 bytes and fails the
    // same check as one that is almost empty.
    for (const char* picture : {"01-start.png", "04-flow-on.png", "06-running.png", "07-leak.png",
                                "07-leak-message.png", "09-communication-loss.png", "10-recovered.png"})
        EXPECT_GT(fs::exists(folder / picture) ? fs::file_size(folder / picture) : 0u, 1000u) << picture;
    const std::string demoLog = Read(folder / "demo.log");
    // The leading space matters: without it "10 failed" would match as well.
    EXPECT_NE(demoLog.find(" 0 failed"), std::string::npos) << demoLog;
    const std::string kernelLog = Read(folder / "kernel.log");
    // Each text must occur somewhere in the log; their order is not checked.
    for (const char* request :
         {"request METHODLOAD", "request SYSTEMON", "request METHODRUN", "request METHODSTOP",
          "request RESETCOMMS", "status \"Running\"", "Communication Error"})
        EXPECT_NE(kernelLog.find(request), std::string::npos) << request;
    // Nothing of the session is left outside its folder.
    EXPECT_TRUE(fs::is_empty(root / "home"));
}

// Run from a root shell without a runtime folder, as in a container: the error output holds only what
// the host itself says, no notices of the offscreen platform, Qt or the lab's broker, and the runtime
// folder the session made for itself is gone afterwards.
TEST_F(OrvantisRunTest, TheScriptedSessionWithoutARuntimeFolderSaysNothingButTheHostsOwnLines) {
    fs::create_directory(root / "tmp");
    // As the build folder `make demo` writes into: others may pass, so a broker started by root can
    // run as its own user.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The empty second argument stands for no runtime folder. The third gives the host a temporary
    // folder of its own, so that leftovers can be looked for there at the end.
    std::vector<std::string> environment = ProgramRun::IsolatedEnvironment(root / "home", {}, root / "tmp");
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    const fs::path folder = root / "demo";
    // Called directly because the fixture's Run always supplies a runtime folder.
    const ProgramRun run =
        ProgramRun::Run(ORVANTIS_PATH, {"--demo", "--short", "--demo-dir", folder.string()},
                        std::move(environment), root / "errors.txt");
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
    std::istringstream lines(run.errorOutput);
    // One foreign line is enough to fail, a blank one included; no error output at all passes.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("orvantis: ")) << line;
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

struct BrokenModule {
    const char* name;
    // Empty when the test has to make the file itself, since root is not known yet when the cases
    // are listed.
    std::string path;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BrokenModule& module, std::ostream* out) {
    *out << module.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class OrvantisModuleFailureTest : public OrvantisRunTest,
                                  public ::testing::WithParamInterface<BrokenModule> {};

TEST_P(OrvantisModuleFailureTest, IsReportedWithItsExitCode) {
    fs::path path = GetParam().path;
    if (path.empty()) {
        path = root / "not-a-library.so";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the host starts.
        std::ofstream(path) << "plain text";
    }
    const ProgramRun run =
        Run({"--demo", "--short", "--demo-dir", (root / "demo").string(), "--module", path.string()});
    EXPECT_EQ(run.exitCode, kModuleFailure) << run.errorOutput;
    EXPECT_NE(run.errorOutput.find(GetParam().message), std::string::npos) << run.errorOutput;
    EXPECT_NE(run.errorOutput.find(path.string()), std::string::npos) << run.errorOutput;
}

// The cases fail at successive stages: nothing at the path, a folder (reported like a missing
// file), a file that is no library, a library that is no instrument module, and a module that
// fails to start. The names become part of the test names, so they must stay free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modules, OrvantisModuleFailureTest,
    ::testing::Values(BrokenModule{"Missing", "/nonexistent/libCorvanMirel.so", "is not there"},
                      BrokenModule{"Folder", "/tmp", "is not there"},
                      BrokenModule{"NotALibrary", "", "cannot be loaded"},
                      BrokenModule{"NoEntryPoints", PLATFORM_LIBRARY_PATH, "is not an instrument module"},
                      BrokenModule{"StartupFails", FAILING_MODULE_PATH, "did not start"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder of the sessions, made unsafe before the host starts, and what the host must say of it.
struct UnsafeSessionFolder {
    const char* name;
    // Is given the path of the session folder, which does not exist yet, and has to put something
    // there.
    std::function<void(const fs::path& folder)> make;
    // Must follow the folder's path in the message after exactly one space, as in "orvantis has
    // mode 0777".
    const char* reason;
};

void PrintTo(const UnsafeSessionFolder& folder, std::ostream* out) {
    *out << folder.name;
}

class OrvantisUnsafeSessionFolderTest : public OrvantisRunTest,
                                        public ::testing::WithParamInterface<UnsafeSessionFolder> {};

TEST_P(OrvantisUnsafeSessionFolderTest, TheMessageNamesTheFolderAndWhatIsWrongWithIt) {
    // The host keeps its sessions under this name in the runtime folder, so whatever is made here
    // is what it meets at start.
    const fs::path folder = root / "runtime" / "orvantis";
    GetParam().make(folder);
    const ProgramRun run = Run({"--demo", "--short", "--demo-dir", (root / "demo").string()});
    EXPECT_EQ(run.exitCode, kModuleFailure) << run.errorOutput;
    EXPECT_NE(run.errorOutput.find("session directory " + folder.string() + " " + GetParam().reason),
              std::string::npos)
        << run.errorOutput;
}

// The mode is set in a second step because creation is subject to the umask: with 022 a folder
// asked for as 0777 would come out as 0755, and two of the cases would become one.
void MakeFolderWithMode(const fs::path& folder, fs::perms mode) {
    fs::create_directory(folder);
    fs::permissions(folder, mode);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OrvantisUnsafeSessionFolderTest,
    ::testing::Values(
        UnsafeSessionFolder{"OpenToAll",
                            [](const fs::path& folder) { MakeFolderWithMode(folder, fs::perms::all); },
                            "has mode 0777"},
        UnsafeSessionFolder{"ReadableByOthers",
                            [](const fs::path& folder) {
                                // 0700 for the owner plus 0050 and 0005 for group and others makes
                                // the 0755 of the expected message.
                                MakeFolderWithMode(folder, fs::perms::owner_all | fs::perms::group_read |
                                                               fs::perms::group_exec |
                                                               fs::perms::others_read |
                                                               fs::perms::others_exec);
                            },
                            "has mode 0755"},
        UnsafeSessionFolder{"Link",
                            [](const fs::path& folder) {
                                // The target has the private mode 0700, so the link itself is the
                                // only thing left to refuse.
                                MakeFolderWithMode(folder.parent_path() / "elsewhere", fs::perms::owner_all);
                                // A relative target is resolved from the link's own folder, so
                                // this leads to "elsewhere" beside it.
                                fs::create_directory_symlink("elsewhere", folder);
                            },
                            "is a link, not a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrvantisRunTest, WithoutADisplayOnlyTheScriptedSessionRuns) {
    // No arguments and no offscreen platform: the host must give up with the general failure code
    // and point to the option that would work.
    const ProgramRun run = Run({}, false);
    EXPECT_EQ(run.exitCode, kFailure);
    EXPECT_NE(run.errorOutput.find("--demo"), std::string::npos) << run.errorOutput;
}

TEST_F(OrvantisRunTest, HostileFaultOptionIsAUsageError) {
    // "soon" stands where a time is expected. The offscreen platform is set, so a missing display
    // cannot be the cause of the failure.
    const ProgramRun run = Run({"--demo", "--fault", "soon leak"});
    EXPECT_EQ(run.exitCode, kUsageError);
    EXPECT_NE(run.errorOutput.find("expected the time"), std::string::npos) << run.errorOutput;
}

} // namespace
