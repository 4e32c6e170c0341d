// The registry file: its mode, sharing between objects and processes, and refusing damaged files.

#include "platform/system/SqliteRegistryBackend.h"

#include "ChildProgram.h"
#include "RegistryTestHive.h"
#include "ScopedEnvironmentVariable.h"
#include "platform/system/Registry.h"
#include "platform/system/RegistryApi.h"
#include "platform/system/RegistryError.h"
#include "platform/system/RegistryKey.h"
#include "platform/system/StartProgram.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads raw bytes, zeros and line ends included, so that two results can be compared exactly. A
// file that cannot be opened gives the same empty string as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening for both reading and writing keeps the present content, so `at` can overwrite the middle
// of a file. That mode fails when the file is missing, and the second open, for writing alone,
// then creates it. Empty `bytes` still leave an empty file behind.
void WriteFile(const std::string& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out.is_open())
        out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. A shorter result
// is the beginning of a longer one: Garbage(4096) equals the first half of Garbage(8192).
std::string Garbage(std::size_t size) {
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. After
// a failed stat, which is reported, the zeroed struct gives mode 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Gives the child's exit code, or -1 when it did not start or its wait gave no value. Exit codes
// are never negative, so -1 cannot be mistaken for one.
int RunChild(const std::vector<std::string>& arguments) {
    const ProgramStart child = StartProgram(ChildProgramPath(), arguments);
    EXPECT_TRUE(child.started) << child.error;
    return child.started ? WaitForProgramExit(child.processId).value_or(-1) : -1;
}

class SqliteRegistryBackendTest : public testing::Test {
protected:
    // Expects opening the file to fail with `kind`, naming the file, and the file to be unchanged.
    void ExpectRefused(RegistryError::Kind kind, const std::string& expectedText) {
        // A missing file or a folder has no content to compare, so it counts as empty here and the
        // comparison at the end is skipped if there is still no regular file.
        const std::string before = std::filesystem::is_regular_file(m_path) ? ReadFile(m_path) : "";
        try {
            SqliteRegistryBackend registry(m_path);
            // Records the failure without leaving the function, so the content is still compared
            // when the file was wrongly accepted.
            ADD_FAILURE() << "the file was accepted";
        } catch (const RegistryError& error) {
            EXPECT_EQ(error.GetKind(), kind) << error.what();
            EXPECT_NE(std::string(error.what()).find(m_path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(expectedText), std::string::npos) << error.what();
        }
        if (std::filesystem::is_regular_file(m_path)) {
            // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary
            // data.
            EXPECT_TRUE(ReadFile(m_path) == before) << "the file was changed";
        }
    }

    // Must stay above m_path, whose initialiser asks it for a name. Members are built in the order
    // they are declared.
    TemporaryFolder m_folder;
    std::string m_path = m_folder.File("registry.sqlite3");
};

TEST_F(SqliteRegistryBackendTest, CreatesItsFilesAndFoldersForTheOwnerOnly) {
    // With a mask of 0 the system removes no permission bits, so the modes checked below come from
    // the backend alone. Under a mask of 077 even a file created with 0666 would end up as 0600
    // and the test would prove nothing.
    const mode_t previousMask = umask(0);
    const std::string nested = m_folder.File("config/orvantis/registry.sqlite3");
    {
        // Neither "config" nor "config/orvantis" exists yet, so opening the file has to create
        // both.
        SqliteRegistryBackend registry(nested);
        // Writing first, and keeping the object open during the checks, gives SQLite the occasion
        // to create its side files.
        registry.WriteValue(Machine, Key("K"), "V", RegistryValue(DWORD{1}));
        EXPECT_EQ(ModeOf(nested), 0600);
        EXPECT_EQ(ModeOf(m_folder.File("config")), 0700);
        EXPECT_EQ(ModeOf(m_folder.File("config/orvantis")), 0700);
        // The journal files SQLite adds beside it must be as private.
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.File("config/orvantis")))
            EXPECT_EQ(ModeOf(entry.path().string()) & 077, 0u) << entry.path();
    }
    // The mask belongs to the whole process, so later tests would inherit the 0 if it stayed.
    umask(previousMask);
}

TEST_F(SqliteRegistryBackendTest, AFileOpenToOthersIsTightenedToItsOwner) {
    // An empty file is accepted as a new registry, unlike the one-byte files further down, so this
    // open succeeds.
    WriteFile(m_path, "");
    // chmod sets the mode exactly, whereas the mode of a newly created file depends on the mask of
    // whoever runs the test.
    chmod(m_path.c_str(), 0664);
    SqliteRegistryBackend registry(m_path);
    EXPECT_EQ(ModeOf(m_path), 0600);
}

TEST_F(SqliteRegistryBackendTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
    SqliteRegistryBackend first(m_path);
    SqliteRegistryBackend second(m_path);
    first.WriteValue(Machine, Key("Inlets"), "Gradient", RegistryValue(DWORD{2}));
    // Key and value name are spelled in another case than when written: lookups must ignore case.
    EXPECT_EQ(second.ReadValue(Machine, Key("INLETS"), "gradient"), RegistryValue(DWORD{2}));
    second.WriteValue(Machine, Key("Inlets"), "Gradient", RegistryValue(DWORD{4}));
    // This key was never created. Deleting it must not throw, and must leave "Inlets" as it was
    // for the next check.
    second.DeleteKey(Machine, Key("Other"));
    EXPECT_EQ(first.ReadValue(Machine, Key("Inlets"), "Gradient"), RegistryValue(DWORD{4}));
    // A value that does not exist is an empty result, not an exception.
    EXPECT_FALSE(first.ReadValue(Machine, Key("Inlets"), "Missing"));
}

TEST_F(SqliteRegistryBackendTest, AnotherProcessReadsAndWritesTheSameFile) {
    SqliteRegistryBackend registry(m_path);
    registry.WriteValue(Machine, Key("Inlets"), "Gradient", RegistryValue(DWORD{3}));
    EXPECT_EQ(RunChild({"expect-registry", m_path, "Inlets", "Gradient", "3"}), 0);
    // The number asked for is 0 and the value does not exist. Exit code 2 shows that the child
    // tells a missing value from a stored zero.
    EXPECT_EQ(RunChild({"expect-registry", m_path, "Inlets", "Missing", "0"}), 2);

    // The last two arguments are a name prefix and a count: "c" and 3 must give c0, c1 and c2
    // holding 0, 1 and 2, which the loop reads back through the object opened before the child
    // ran.
    EXPECT_EQ(RunChild({"write-registry", m_path, "Inlets\\FromChild", "c", "3"}), 0);
    for (DWORD i = 0; i < 3; ++i)
        EXPECT_EQ(registry.ReadValue(Machine, Key("Inlets\\FromChild"), "c" + std::to_string(i)),
                  RegistryValue(i));
}

TEST_F(SqliteRegistryBackendTest, WritersInSeveralProcessesAtOnceLoseNothing) {
    constexpr int Children = 4;
    constexpr int WritesEach = 150;
    // Opened before any child starts, so the file already exists and the processes compete only
    // over writing.
    SqliteRegistryBackend registry(m_path);
    std::vector<pid_t> children;
    for (int child = 0; child < Children; ++child) {
        const ProgramStart started =
            StartProgram(ChildProgramPath(), {"write-registry", m_path, "Concurrent",
                                              "p" + std::to_string(child) + "-", std::to_string(WritesEach)});
        ASSERT_TRUE(started.started) << started.error;
        children.push_back(started.processId);
    }
    // The parent writes the same key without waiting for the children, which makes it the fifth
    // writer.
    for (DWORD i = 0; i < WritesEach; ++i)
        registry.WriteValue(Machine, Key("Concurrent"), "parent-" + std::to_string(i), RegistryValue(i));
    // All children must have ended before the values are counted, or writes still to come would
    // look lost.
    for (pid_t child : children)
        EXPECT_EQ(WaitForProgramExit(child), 0);

    // Every writer uses its own names, so nothing overwrites anything: (4 + 1) * 150 = 750 values
    // must be there.
    EXPECT_EQ(registry.ValueNames(Machine, Key("Concurrent")).size(),
              std::size_t{(Children + 1) * WritesEach});
    for (int child = 0; child < Children; ++child) {
        for (DWORD i = 0; i < WritesEach; ++i) {
            // Rebuilds the child's names from the prefix it was given: child 2 wrote "p2-0" to
            // "p2-149".
            const std::string name = "p" + std::to_string(child) + "-" + std::to_string(i);
            EXPECT_EQ(registry.ReadValue(Machine, Key("Concurrent"), name), RegistryValue(i)) << name;
        }
    }
}

// Children started together, each opening the file as its first act, as processes of one session do
// when the registry does not exist yet.
TEST_F(SqliteRegistryBackendTest, ProcessesOpeningANewFileAtOnceAllSucceed) {
    constexpr int Children = 8;
    // Nothing is ever written to this pipe. It only holds the children back: their read blocks
    // until no process has the write end open.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int child = 0; child < Children; ++child) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child inherited a copy of the write end. If it kept that copy, its own read
            // would never see the end of the pipe.
            close(gate[1]);
            char ignored = 0;
            (void)!read(gate[0], &ignored, 1); // returns when the parent closes the gate
            try {
                SqliteRegistryBackend registry(m_path);
                const std::string name = "child-" + std::to_string(child);
                registry.WriteValue(Machine, Key("Opened"), name, RegistryValue(static_cast<DWORD>(child)));
                // _exit leaves at once, without returning into the test runner or destroying the
                // fixture copied from the parent. The codes are 0 for a value read back as
                // written, 2 for a wrong value and 1 for a registry error.
                _exit(registry.ReadValue(Machine, Key("Opened"), name) ==
                              RegistryValue(static_cast<DWORD>(child))
                          ? 0
                          : 2);
            } catch (const RegistryError& error) {
                std::fprintf(stderr, "child %d: %s\n", child, error.what());
                _exit(1);
            }
        }
        // Leaves the loop instead of failing the test here, so the children already started are
        // still released and waited for. The size check after the waits reports the failed fork.
        if (pid < 0)
            break;
        children.push_back(pid);
    }
    close(gate[0]);
    // Closes the last write end, which wakes all waiting children together.
    close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ASSERT_EQ(children.size(), std::size_t{Children}) << "fork failed";
    // Opened only after all children have ended. Each wrote its own name, child-0 to child-7, so a
    // lost write shows as a count below 8.
    SqliteRegistryBackend registry(m_path);
    EXPECT_EQ(registry.ValueNames(Machine, Key("Opened")).size(), std::size_t{Children});
}

struct DamagedFile {
    const char* description;
    // A std::string rather than a C string, because the contents may hold zero bytes.
    std::string bytes;
};

// Adds only the parameter interface, since the fixture already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class SqliteRegistryGarbage : public SqliteRegistryBackendTest,
                              public testing::WithParamInterface<DamagedFile> {};

TEST_P(SqliteRegistryGarbage, IsRefusedAndLeftAsItWas) {
    WriteFile(m_path, GetParam().bytes);
    ExpectRefused(RegistryError::Kind::Corrupt, "not a database");
}

// The sizes lie on both sides of SQLite's 100-byte header: 99 bytes fall one short, 601 bytes of
// text go well past it. The zero byte is built with a length because the literal "\0" would
// convert to an empty string, and an empty file is accepted. "BadHeader" starts with the right 15
// characters, so recognising those alone is not enough.
INSTANTIATE_TEST_SUITE_P(Files, SqliteRegistryGarbage,
                         testing::Values(DamagedFile{"OneByte", "x"},
                                         DamagedFile{"ZeroByte", std::string(1, '\0')},
                                         DamagedFile{"ShorterThanAHeader", std::string(99, 'x')},
                                         DamagedFile{"RandomBytes", Garbage(8192)},
                                         DamagedFile{"TextFile", std::string(600, 'x') + "\n"},
                                         DamagedFile{"BadHeader", "SQLite format 3" + Garbage(4096)}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST_F(SqliteRegistryBackendTest, DamagedPagesAreRefusedAndLeftAsTheyWere) {
    {
        // The inner block closes the registry before its file is measured and overwritten, so no
        // open connection is working on it. The 400 values make the file grow over several pages.
        SqliteRegistryBackend registry(m_path);
        for (DWORD i = 0; i < 400; ++i)
            registry.WriteValue(Machine, Key("Many"), "value number " + std::to_string(i), RegistryValue(i));
    }
    const auto size = std::filesystem::file_size(m_path);
    // More than 12288 bytes guarantees that over 8192 bytes are left to damage behind the first
    // 4096.
    ASSERT_GT(size, 3 * 4096u);
    // Spares the first 4096 bytes, so the header stays valid and the damage must be found further
    // in. For a file of 20480 bytes, 16384 bytes of garbage start at offset 4096 and the size does
    // not change.
    WriteFile(m_path, Garbage(size - 4096), 4096);
    ExpectRefused(RegistryError::Kind::Corrupt, "is damaged");
}

TEST_F(SqliteRegistryBackendTest, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
    // A sound SQLite file with a foreign table: SQLite itself opens it without complaint, so the
    // backend has to look at what the database holds. The kind is still Corrupt, told apart by its
    // text.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Closed first, so that the backend meets no connection of this test on the file.
    sqlite3_close(db);
    ExpectRefused(RegistryError::Kind::Corrupt, "is not a registry file");
}

TEST_F(SqliteRegistryBackendTest, AFolderWhereTheFileShouldBeIsRefused) {
    // The path exists but cannot hold a database. This is Unavailable rather than Corrupt, as
    // there is no content to be damaged.
    std::filesystem::create_directory(m_path);
    ExpectRefused(RegistryError::Kind::Unavailable, "not a regular file");
}

// An absent value and an empty string are separate cases, though both must lead to the same path.
struct DefaultPathCase {
    std::optional<std::string> registry;
    std::optional<std::string> configHome;
    std::string expected; // "~" stands for $HOME
};

class SqliteRegistryDefaultPath : public testing::TestWithParam<DefaultPathCase> {};

TEST_P(SqliteRegistryDefaultPath, FollowsTheEnvironment) {
    // A fixed home makes the result independent of the user who runs the test.
    const ScopedEnvironmentVariable home("HOME", "/home/tester");
    const ScopedEnvironmentVariable registry("ORVANTIS_REGISTRY", GetParam().registry);
    const ScopedEnvironmentVariable configHome("XDG_CONFIG_HOME", GetParam().configHome);
    // The tilde is only shorthand of the table: "~/.config/x" becomes "/home/tester/.config/x"
    // before the comparison, so the backend must return the full path.
    std::string expected = GetParam().expected;
    if (expected.starts_with("~"))
        expected.replace(0, 1, "/home/tester");
    EXPECT_EQ(SqliteRegistryBackend::DefaultFilePath(), expected);
}

// The cases run in order of precedence. ORVANTIS_REGISTRY wins when it is not empty, then
// XDG_CONFIG_HOME when it is an absolute path, then .config in the home folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, SqliteRegistryDefaultPath,
    testing::Values(DefaultPathCase{"/data/reg.sqlite3", "/cfg", "/data/reg.sqlite3"},
                    DefaultPathCase{std::nullopt, "/cfg", "/cfg/orvantis/registry.sqlite3"},
                    DefaultPathCase{"", "/cfg", "/cfg/orvantis/registry.sqlite3"},
                    DefaultPathCase{std::nullopt, std::nullopt, "~/.config/orvantis/registry.sqlite3"},
                    DefaultPathCase{std::nullopt, "relative/cfg", "~/.config/orvantis/registry.sqlite3"}),
    [](const auto& info) { return std::to_string(info.index); });

// The process-wide registry when nothing is installed: the default file.
class DefaultRegistryTest : public SqliteRegistryBackendTest {
protected:
    // Install hands back the backend it replaces, which is kept for TearDown. With none installed,
    // the next use of the registry has to open the default file.
    void SetUp() override { m_previous = Registry::Install(nullptr); }
    // Runs before the members are destroyed, so the backend on the test's file is replaced while
    // the variable and the folder still exist.
    void TearDown() override { Registry::Install(std::move(m_previous)); }

    // m_path belongs to the base class and is therefore ready here. The variable is set before
    // SetUp runs and points the default at the test's own file.
    ScopedEnvironmentVariable m_registryFile{"ORVANTIS_REGISTRY", m_path};
    std::unique_ptr<RegistryBackend> m_previous;
};

TEST_F(DefaultRegistryTest, IsOpenedOnFirstUse) {
    // Removing the installed backend must not open the default file by itself; the write on the
    // next line is the first use.
    EXPECT_FALSE(std::filesystem::exists(m_path));
    RegistryKey::Create(Machine, "Inlets").WriteInteger("Gradient", 3);
    const auto* current = dynamic_cast<SqliteRegistryBackend*>(&Registry::Current());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->FilePath(), m_path);
    // A second object reads the value from the file, which shows that the write did not stay
    // inside the current backend.
    EXPECT_EQ(SqliteRegistryBackend(m_path).ReadValue(Machine, Key("Inlets"), "Gradient"),
              RegistryValue(DWORD{3}));
}

TEST_F(DefaultRegistryTest, ADamagedFileFailsEveryCallClearlyUntilItIsReplaced) {
    const std::string garbage = Garbage(4096);
    WriteFile(m_path, garbage);
    EXPECT_THROW(RegistryKey::Open(Machine, "Inlets"), RegistryError);

    HKEY key = nullptr;
    // The second call on the same damaged file: it must fail again, and as a return code where
    // RegistryKey throws.
    EXPECT_EQ(
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Inlets", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_REGISTRY_CORRUPT);
    EXPECT_NE(RegistryLastErrorText().find(m_path), std::string::npos) << RegistryLastErrorText();
    EXPECT_TRUE(ReadFile(m_path) == garbage) << "the file was changed";

    // Removing the file must be enough. The next call opens a new one, with no restart and no call
    // to Install.
    std::filesystem::remove(m_path);
    EXPECT_EQ(
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Inlets", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    // Success clears the text left by the earlier failure.
    EXPECT_TRUE(RegistryLastErrorText().empty());
    RegCloseKey(key);
}

} // namespace
