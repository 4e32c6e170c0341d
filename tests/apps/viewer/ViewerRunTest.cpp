// The viewer run as a person runs it, with a home, a runtime and a temporary folder of the test's
// own, which it must leave as empty as it found them, saying nothing on its error output.

#include "tests/support/ProgramRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The viewer's exit status, or -1 when it could not be started or did not end normally; its output
// goes to `output`, its error output to `errors`.
int RunViewer(std::vector<std::string> arguments, std::vector<std::string> environment,
              const fs::path& output, const fs::path& errors) {
    // The environment was passed by value, so this addition affects this one run and not the
    // caller's list.
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    return ProgramRun::Run(VIEWER_PATH, std::move(arguments), std::move(environment), errors, output)
        .exitCode;
}

// Lists files and folders at every depth, relative to the given folder, so a failed comparison
// shows what was left. An empty folder gives an empty list; one that no longer exists makes the
// iterator throw, which fails the test too.
std::vector<std::string> EntriesUnder(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(fs::relative(entry.path(), folder).string());
    return entries;
}

// Gives an empty string for a file that is missing as well as for one that is empty.
std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

struct ViewerRun {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<std::string> arguments;
    // Run without XDG_RUNTIME_DIR: the viewer must make, and remove, a runtime folder of its own.
    bool withoutRuntimeFolder = false;
};

// GoogleTest finds this function by the type's namespace and uses it in its messages; otherwise it
// would show the parameter as raw bytes.
void PrintTo(const ViewerRun& run, std::ostream* out) {
    *out << run.name;
}

// Gives each test a fresh root with three empty folders for the viewer's environment, and takes
// the root away afterwards.
class ViewerFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, and root can be set
        // only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "viewer-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(home());
        fs::create_directory(runtime());
        fs::create_directory(temporary());
        // Qt complains on its error output when the runtime folder is open to others, and the
        // tests expect that output to stay empty.
        fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw when something cannot be removed, so
        // clearing up cannot turn a passed test into a failed one.
        fs::remove_all(root, ignored);
    }

    fs::path home() const { return root / "home"; }
    fs::path runtime() const { return root / "run"; }
    fs::path temporary() const { return root / "tmp"; }
    // The picture and the two output files lie beside the three watched folders, not inside them,
    // so they do not count as something left behind.
    fs::path picture() const { return root / "page.png"; }
    fs::path output() const { return root / "output.txt"; }
    fs::path errors() const { return root / "errors.txt"; }

    fs::path root;
};

// Adds only the parameter to the fixture. Keeping the folders in a base class lets the listing
// test run once instead of once for each parameter.
class ViewerRunTest : public ViewerFolderTest, public ::testing::WithParamInterface<ViewerRun> {};

TEST_F(ViewerFolderTest, ListsEachTemplateOnALineOfItsOwnWithoutTrailingBlanks) {
    ASSERT_EQ(RunViewer({"--module", "CorvanMirel", "--list"},
                        ProgramRun::IsolatedEnvironment(home(), runtime(), temporary()), output(), errors()),
              0)
        << TextOf(errors());
    std::istringstream lines(TextOf(output()));
    std::vector<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.empty());
        // Compares the last blank's position with the last character's. "A\tB" passes, as 1 is not
        // 2; "A " fails, as 1 equals 2 - 1. A line without blanks gives npos and passes.
        EXPECT_TRUE(line.find_last_of(" \t") != line.size() - 1) << '"' << line << '"';
        // Keeps the part before the first tab as the template's name. Without a tab find gives
        // npos, and substr takes the whole line.
        listed.push_back(line.substr(0, line.find('\t')));
    }
    EXPECT_NE(std::find(listed.begin(), listed.end(), "CORVANMIREL_VALVESTATUSPAGE"), listed.end());
}

TEST_P(ViewerRunTest, LeavesNothingBehindButThePicture) {
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--png", picture().string()});

    // An empty path stands for no runtime folder in the environment. The folder itself still
    // exists, so the check below can show that it stayed empty in this case too.
    const fs::path runtimeGiven = GetParam().withoutRuntimeFolder ? fs::path() : runtime();

    ASSERT_EQ(RunViewer(arguments, ProgramRun::IsolatedEnvironment(home(), runtimeGiven, temporary()),
                        output(), errors()),
              0)
        << TextOf(errors());

    // file_size throws when the picture is missing, so this line covers both a missing and an
    // empty file.
    EXPECT_GT(fs::file_size(picture()), 0u);
    EXPECT_EQ(TextOf(errors()), "");
    EXPECT_EQ(EntriesUnder(home()), std::vector<std::string>());
    EXPECT_EQ(EntriesUnder(runtime()), std::vector<std::string>());
    EXPECT_EQ(EntriesUnder(temporary()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ViewerRunTest,
    ::testing::Values(ViewerRun{"SolventStatusPage", {"--status-page", "solvent", "--mode", "3"}},
                      ViewerRun{"ValveStatusPage", {"--status-page", "valve", "--micro-dumper"}},
                      ViewerRun{"ModuleTemplate", {"--module", "CorvanMirel", "CORVANMIREL_VALVESTATUSPAGE"}},
                      ViewerRun{"StatusView", {"--status-view", "--mode", "4", "--record", "statusInfo=Run"}},
                      ViewerRun{"StatusBar", {"--status-bar", "--mode", "2", "--record", "flow=0.2"}},
                      ViewerRun{"StatusBarLcOnly", {"--status-bar", "--mode", "3", "--lc-only"}},
                      ViewerRun{"StatusViewWithoutRuntimeFolder", {"--status-view"}, true},
                      ViewerRun{"StatusBarWithoutRuntimeFolder", {"--status-bar"}, true}),
    [](const ::testing::TestParamInfo<ViewerRun>& info) { return std::string(info.param.name); });

} // namespace
