// The viewer run as a person runs it, with a home and a runtime folder of the test's own, which it
// must leave as empty as it found them.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The test's environment without anything that names a home, a session or a screen.
std::vector<std::string> IsolatedEnvironment(const fs::path& home, const fs::path& runtime) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        const bool named = entry.starts_with("HOME=") || entry.starts_with("XDG_") ||
                           entry.starts_with("ORVANTIS_") || entry.starts_with("DISPLAY=") ||
                           entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=");
        if (!named)
            variables.emplace_back(entry);
    }
    variables.push_back("HOME=" + home.string());
    variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// The viewer's exit status, or -1 when it could not be started or did not end normally.
int RunViewer(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    arguments.insert(arguments.begin(), VIEWER_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, VIEWER_PATH, nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> EntriesUnder(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(fs::relative(entry.path(), folder).string());
    return entries;
}

struct ViewerRun {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const ViewerRun& run, std::ostream* out) {
    *out << run.name;
}

class ViewerRunTest : public ::testing::TestWithParam<ViewerRun> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "viewer-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(home());
        fs::create_directory(runtime());
        fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path home() const { return root / "home"; }
    fs::path runtime() const { return root / "run"; }
    fs::path picture() const { return root / "page.png"; }

    fs::path root;
};

TEST_P(ViewerRunTest, LeavesNothingBehindButThePicture) {
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--png", picture().string()});

    ASSERT_EQ(RunViewer(arguments, IsolatedEnvironment(home(), runtime())), 0);

    EXPECT_GT(fs::file_size(picture()), 0u);
    EXPECT_EQ(EntriesUnder(home()), std::vector<std::string>());
    EXPECT_EQ(EntriesUnder(runtime()), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ViewerRunTest,
    ::testing::Values(ViewerRun{"SolventStatusPage", {"--status-page", "solvent", "--mode", "3"}},
                      ViewerRun{"ValveStatusPage", {"--status-page", "valve", "--micro-dumper"}},
                      ViewerRun{"ModuleTemplate",
                                {"--module", "CorvanMirel", "CORVANMIREL_VALVESTATUSPAGE"}}),
    [](const ::testing::TestParamInfo<ViewerRun>& info) { return std::string(info.param.name); });

} // namespace
