// The queue's file beside the sample list: what one host wrote the next reads, every injection of
// every row planned in order, and a file that is another program's, damaged or holds what no run
// writes is refused with a reason naming it.

#include "apps/orvantis/samplelist/QueueStore.h"

#include "tests/apps/samplelist/SampleRows.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;

// Keeps a queue in a real SQLite file in a temporary folder and treats each opening of the store
// as another host coming to the same file. Good files go through Open, and what one store planned
// and saved is read back by the next. Bad files are made behind the store's back, by Sql or by
// plain bytes, and must be turned away either at opening, which Refusal checks, or at reading the
// injections.
class QueueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<QueueStore> Open() {
        std::string problem;
        std::unique_ptr<QueueStore> store = QueueStore::Open(path, problem);
        EXPECT_NE(store, nullptr) << problem;
        return store;
    }
    std::string Refusal() {
        std::string problem;
        EXPECT_EQ(QueueStore::Open(path, problem), nullptr);
        return problem;
    }
    // Goes around the store with a connection of its own; sqlite3_open creates the file when there
    // is none, which the foreign database relies on.
    void Sql(const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TemporaryFolder folder;
    // Initialised from `folder`, so it has to be declared after it.
    std::string path = QueueStore::PathBeside(folder.File("plate.samples"));
};

TEST_F(QueueStoreTest, EveryInjectionIsPlannedInOrderAndWhatOneHostKeptTheNextReads) {
    std::vector<SampleRow> rows = ThreeRows();
    {
        // Lives only in this block, so it is closed before the file is opened again as the next
        // host would.
        std::unique_ptr<QueueStore> store = Open();
        std::string problem;
        ASSERT_TRUE(store->Plan(rows, problem)) << problem;
        std::vector<InjectionRecord> planned;
        ASSERT_TRUE(store->Read(planned, problem)) << problem;
        // The rows ask for 1, 3 and 1 injections. Index 0 is the first row and indexes 1 to 3 are
        // the repeats of row 1, so planned[3] is its third.
        ASSERT_EQ(planned.size(), 5u) << "one, three repeats, one";
        EXPECT_EQ(planned[3].row, 1u);
        EXPECT_EQ(planned[3].repeat, 3);
        EXPECT_EQ(planned[3].injectionVolume, 2.5f);
        InjectionRecord& first = planned[0];
        first.result = InjectionRecord::Result::Done;
        first.methodAsRun = "/results/1 Plasma 001/Plasma 001.cmm";
        first.methodSha256 = std::string(64, 'a');
        first.started = 1000;
        first.ended = 2000;
        ASSERT_TRUE(store->Save(first, problem)) << problem;
        // Injections are numbered from 1, so this event belongs to the record at index 0.
        ASSERT_TRUE(store->AddEvent(1, "run.started: Prepare Inject", problem)) << problem;
    }
    std::vector<InjectionRecord> read;
    std::string problem;
    ASSERT_TRUE(Open()->Read(read, problem)) << problem;
    EXPECT_EQ(read[0].result, InjectionRecord::Result::Done);
    EXPECT_EQ(read[0].methodSha256, std::string(64, 'a'));
    EXPECT_EQ(read[0].ended, 2000);
    EXPECT_EQ(read[0].events, std::vector<std::string>{"run.started: Prepare Inject"});
    // Saving one injection must leave the others as planned.
    EXPECT_EQ(read[1].result, InjectionRecord::Result::Pending);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits; what remains must let only the owner read and write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(QueueStoreTest, AFileThatIsNoQueueOrHoldsWhatNoRunWritesIsRefusedNamingIt) {
    // A sound SQLite database, but with another program's table.
    Sql("CREATE TABLE other(x)");
    EXPECT_THAT(Refusal(), HasSubstr("sample queue file " + path + " is not a sample queue"));
    std::filesystem::remove(path);
    // Not a database at all; here only the path is required in the reason.
    WriteFile(path, std::string(4096, 'x'));
    EXPECT_THAT(Refusal(), HasSubstr(path));

    std::filesystem::remove(path);
    std::string problem;
    // The temporary store is gone at the end of the statement, before Sql changes the file.
    ASSERT_TRUE(Open()->Plan(ThreeRows(), problem)) << problem;
    Sql("UPDATE injections SET result = 'twice' WHERE number = 2");
    std::vector<InjectionRecord> read;
    // The file still opens, as its layout is right; the unknown result is found only when the rows
    // are read.
    EXPECT_FALSE(Open()->Read(read, problem));
    EXPECT_THAT(problem, HasSubstr("holds an injection no run wrote"));
}

} // namespace
