/*
 * Checks how SessionScope picks, makes and refuses the runtime folder of a session. The fixture
 * points XDG_RUNTIME_DIR at a fresh temporary folder and names the session, so the paths tested
 * are Base() and Session() below that folder. One test lets RuntimeDirectory() make both levels.
 * The other builds each unacceptable folder from a table, expects a std::runtime_error naming the
 * reason, and compares the modes before and after.
 */
#include "platform/base/SessionScope.h"

#include "../system/ScopedEnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// A session of its own whose runtime folders live in a fresh folder.
class SessionScopeTest : public ::testing::Test {
protected:
    void TearDown() override { SessionScope::SetName(m_previousName); }

    std::string Base() const { return runtime.File("orvantis"); }
    std::string Session() const { return Base() + "/scope-test"; }

    // Order matters in these members: the folder must exist before the variable can name it, and
    // the old session name must be read before SetName replaces it.
    TemporaryFolder runtime;
    ScopedEnvironmentVariable runtimeDir{"XDG_RUNTIME_DIR", runtime.Path()};
    std::string m_previousName = SessionScope::Name();
    // An initializer cannot assert, so the result is kept and each test checks it first.
    bool m_named = SessionScope::SetName("scope-test");
};

// The type and mode of what is at path, itself and not what it links to; 0 when nothing is.
mode_t ModeOf(const std::string& path) {
    // lstat does not follow links, so a link put in place of the folder shows its own type here.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST_F(SessionScopeTest, TheRuntimeFolderIsMadePrivate) {
    ASSERT_TRUE(m_named);
    EXPECT_EQ(SessionScope::RuntimeDirectory(), Session());
    EXPECT_EQ(ModeOf(Base()) & 07777, 0700u);
    EXPECT_EQ(ModeOf(Session()) & 07777, 0700u);
    EXPECT_EQ(SessionScope::RuntimeDirectory(), Session()) << "an existing private folder is taken as it is";
}

// A folder that is already there under the runtime folder's name, and why it is not taken.
struct ForeignFolder {
    const char* name;
    std::function<void(const std::string& base, const std::string& session)> make;
    const char* reason;
    bool needsRoot = false;
};

void MakeFolder(const std::string& path, mode_t mode) {
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
    // The umask can take bits away from mkdir's mode; chmod sets exactly the mode the case asks
    // for, such as 0777.
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

const ForeignFolder foreignFolders[] = {
    {"open to all",
     [](const std::string& base, const std::string& session) {
         MakeFolder(base, 0700);
         MakeFolder(session, 0777);
     },
     "mode 0777"},
    {"readable by the group",
     [](const std::string& base, const std::string& session) {
         MakeFolder(base, 0700);
         MakeFolder(session, 0750);
     },
     "mode 0750"},
    {"base open to all", [](const std::string& base, const std::string&) { MakeFolder(base, 0777); },
     "mode 0777"},
    {"a link to a private folder",
     [](const std::string& base, const std::string& session) {
         MakeFolder(base, 0700);
         MakeFolder(base + "/elsewhere", 0700);
         // The target is relative to the folder holding the link, so it resolves to
         // base/elsewhere.
         ASSERT_EQ(symlink("elsewhere", session.c_str()), 0);
     },
     "is a link, not a folder"},
    {"a plain file",
     [](const std::string& base, const std::string& session) {
         MakeFolder(base, 0700);
         ASSERT_EQ(close(open(session.c_str(), O_CREAT | O_WRONLY, 0600)), 0);
     },
     "is not a folder"},
    {"another user's",
     [](const std::string& base, const std::string& session) {
         MakeFolder(base, 0700);
         MakeFolder(session, 0700);
         ASSERT_EQ(chown(session.c_str(), 65534, 65534), 0);
     },
     "belongs to another user", true},
};

TEST_F(SessionScopeTest, AFolderThatIsNotTheUsersAloneIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(m_named);
    for (const ForeignFolder& folder : foreignFolders) {
        SCOPED_TRACE(folder.name);
        if (folder.needsRoot && geteuid() != 0)
            continue; // only root can give a folder away
        // Each case starts from nothing, or the mkdir calls of the next one would fail on folders
        // left behind.
        std::filesystem::remove_all(Base());
        folder.make(Base(), Session());
        const mode_t baseBefore = ModeOf(Base());
        // In the "base open to all" case no session folder exists, so this is 0 and the later
        // comparison also shows that none was made.
        const mode_t sessionBefore = ModeOf(Session());
        try {
            SessionScope::RuntimeDirectory();
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(folder.reason));
        }
        EXPECT_EQ(ModeOf(Base()), baseBefore);
        EXPECT_EQ(ModeOf(Session()), sessionBefore);
    }
}

} // namespace
