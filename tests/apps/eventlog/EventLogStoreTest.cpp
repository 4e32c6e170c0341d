// The event log's file: what one run keeps the next one reads, only the newest entries stay, the file
// is the owner's alone, and a damaged or foreign file is refused with a reason and left as it was.

#include "apps/orvantis/eventlog/EventLogStore.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Exercises the event log's SQLite file from outside: stores are opened, filled, closed and opened
// again, and files that are no event log are put in their place. Open returns a store, or null
// with a problem text. ExpectRefused checks that text and compares the file's bytes before and
// after, so a refusal that repairs or empties the file fails. The garbage comes from a fixed seed
// and is the same in every run, which keeps failures repeatable.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned value = 1234;
    for (char& byte : bytes) {
        value = value * 1103515245u + 12345u;
        byte = static_cast<char>(value >> 16);
    }
    return bytes;
}

std::vector<EventLogEntry> ReadAll(const EventLogStore& store) {
    std::vector<EventLogEntry> entries;
    std::string problem;
    EXPECT_TRUE(store.Read(entries, problem)) << problem;
    return entries;
}

class EventLogStoreTest : public ::testing::Test {
protected:
    // Reports a failed opening but returns the null store all the same, so callers check it before
    // use.
    std::unique_ptr<EventLogStore> Open(std::size_t limit = EventLogStore::DefaultLimit) {
        std::string problem;
        std::unique_ptr<EventLogStore> store = EventLogStore::Open(path, problem, limit);
        EXPECT_NE(store, nullptr) << problem;
        return store;
    }
    // Opening is refused naming the file and saying `why`, and the file stays as it was.
    void ExpectRefused(const std::string& why) {
        // A path that is not a regular file has no bytes to compare, so the comparison is skipped
        // for it here and below.
        const std::string before = std::filesystem::is_regular_file(path) ? ReadFile(path) : "";
        std::string problem;
        EXPECT_EQ(EventLogStore::Open(path, problem), nullptr);
        EXPECT_NE(problem.find("event log file " + path), std::string::npos) << problem;
        EXPECT_NE(problem.find(why), std::string::npos) << problem;
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_TRUE(ReadFile(path) == before) << "the file was changed";
        }
    }

    TemporaryFolder folder;
    // The two folders in the path do not exist yet. Open creates them, while a test that writes
    // the file itself has to create them first.
    std::string path = folder.File("config/orvantis/events.sqlite3");
};

TEST_F(EventLogStoreTest, WhatOneRunKeptTheNextReadsOldestFirstInAFileOfTheOwnerAlone) {
    const std::vector<EventLogEntry> written = {{1000, "Fault", "Leak detected at the pump head"},
                                                {2000, "Fault cleared", "Leak detected at the pump head"},
                                                {3000, "Run aborted", "Communication Error: it ended"}};
    {
        // The store is closed at the end of the block, so what is read later comes from the file
        // and not from the open connection.
        std::unique_ptr<EventLogStore> store = Open();
        ASSERT_NE(store, nullptr);
        std::string problem;
        for (const EventLogEntry& entry : written)
            ASSERT_TRUE(store->Append(entry, problem)) << problem;
    }
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask covers all permission bits with the set-id and sticky bits, so anything beyond read
    // and write for the owner fails.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    std::unique_ptr<EventLogStore> reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(ReadAll(*reopened), written);
}

TEST_F(EventLogStoreTest, KeepsOnlyTheNewestEntriesUpToItsLimit) {
    std::unique_ptr<EventLogStore> store = Open(3);
    ASSERT_NE(store, nullptr);
    std::string problem;
    // With a limit of 3, five appended entries leave numbers 3, 4 and 5, still oldest first.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(store->Append({i, "Fault", "number " + std::to_string(i)}, problem)) << problem;
    const std::vector<EventLogEntry> kept = ReadAll(*store);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().text, "number 3");
    EXPECT_EQ(kept.back().text, "number 5");
}

struct HostileFile {
    const char* name;
    std::string bytes;
    const char* why;
};

class EventLogHostileFile : public EventLogStoreTest, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(EventLogHostileFile, IsRefusedWithAReasonAndLeftAsItWas) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, GetParam().bytes);
    ExpectRefused(GetParam().why);
}

// The bad header holds the 15 characters of SQLite's opening text, but the zero byte that must
// follow is lost when the strings are joined. The first garbage byte, 0xE6, stands there instead.
INSTANTIATE_TEST_SUITE_P(
    Files, EventLogHostileFile,
    ::testing::Values(HostileFile{"RandomBytes", Garbage(8192), "is not a database"},
                      HostileFile{"TextFile", std::string(600, 'x') + "\n", "is not a database"},
                      HostileFile{"BadHeader", "SQLite format 3" + Garbage(4096), "not a database"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLogStoreTest, DamagedPagesAreRefusedAndLeftAsTheyWere) {
    {
        std::unique_ptr<EventLogStore> store = Open();
        ASSERT_NE(store, nullptr);
        std::string problem;
        // 400 texts of over 100 characters make more than 40000 bytes, well past the three pages
        // of 4096 that the size check asks for.
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(store->Append({i, "Fault", std::string(100, 'x') + std::to_string(i)}, problem));
    }
    const auto size = std::filesystem::file_size(path);
    ASSERT_GT(size, 3 * 4096u);
    // The first 4096 bytes stay as they were, so the file still begins as a database and the
    // damage lies only in what follows. That leads to a different refusal from that of a file with
    // a bad header.
    OverwriteFile(path, Garbage(size - 4096), 4096);
    ExpectRefused("is damaged");
}

TEST_F(EventLogStoreTest, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A sound database with a table of another shape: it opens without error, so it has to be
    // refused for what it contains.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE events(id INTEGER); INSERT INTO events VALUES(1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ExpectRefused("is not an event log");
}

TEST_F(EventLogStoreTest, AFolderWhereTheFileShouldBeIsRefused) {
    std::filesystem::create_directories(path);
    ExpectRefused("not a regular file");
}

TEST(EventLogStorePathTest, LiesBesideTheRegistryUnlessNamed) {
    // Copied into a string because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::optional<std::string> saved =
        std::getenv("ORVANTIS_REGISTRY") ? std::optional<std::string>(std::getenv("ORVANTIS_REGISTRY"))
                                         : std::nullopt;
    setenv("ORVANTIS_REGISTRY", "/srv/lab/registry.sqlite3", 1);
    // A log path named in the environment wins over the place beside the registry, so it must be
    // unset for the first check.
    unsetenv("ORVANTIS_EVENT_LOG");
    EXPECT_EQ(EventLogStore::DefaultFilePath(), "/srv/lab/events.sqlite3");
    setenv("ORVANTIS_EVENT_LOG", "/srv/other/log.sqlite3", 1);
    EXPECT_EQ(EventLogStore::DefaultFilePath(), "/srv/other/log.sqlite3");
    unsetenv("ORVANTIS_EVENT_LOG");
    if (saved)
        setenv("ORVANTIS_REGISTRY", saved->c_str(), 1);
    else
        unsetenv("ORVANTIS_REGISTRY");
}

} // namespace
