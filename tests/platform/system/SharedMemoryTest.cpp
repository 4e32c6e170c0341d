/*
 * Checks named shared memory blocks through the three roles the code gives them: a creator that
 * writes, attached readers, and child processes that write, die or cut the block short. Most cases
 * make a block through the fixture, attach a reader by the same name, change something on the
 * writer's side and then look at what the reader gets from its next read. Readers are kept across
 * these changes on purpose: the same object has to find a block that was made late, replaced or
 * mended. Names depend on the session name and the runtime folder, so both must be the same when a
 * block is made, attached and removed.
 */
#include "platform/system/SharedMemory.h"

#include "ScopedEnvironmentVariable.h"
#include "platform/base/SessionScope.h"
#include "tests/support/InterruptedWriter.h"

#include <array>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The last four-byte value of such a record starts at offset 3196, which the killed-writer cases
// use.
constexpr std::size_t RecordSize = 3200;

// Runs `work` in a child process; its result is the child's exit code.
template <class Work> int InChild(Work work) {
    // The child starts with a copy of the parent's memory, so `work` can use what it captured.
    // What it changes in ordinary variables stays in the child, and only the exit code comes back.
    const pid_t child = fork();
    // `_exit` ends the child here, without running the parent's exit handlers or flushing its
    // copied output buffers a second time.
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 128 plus the signal number, so SIGKILL (9) becomes 137 and
    // cannot pass for the 0 that the callers expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Gives each test a session name made from its process id and removes the blocks listed in
// `m_names` afterwards. A named block outlives the objects and processes that use it, so a name
// left off the list must be unlinked by the test itself.
class SharedMemoryTest : public testing::Test {
protected:
    // Each test process has a session of its own, so parallel runs never share a block.
    void SetUp() override { ASSERT_TRUE(SessionScope::SetName("shm-test-" + std::to_string(getpid()))); }
    void TearDown() override {
        for (const std::string& name : m_names) {
            // Only a creator may unlink, so the cleaner creates the name again, whatever state the
            // test left it in, and then removes it. The size of 1 is enough because nothing is
            // read from it.
            SharedMemory cleaner = SharedMemory::Create(name, 1);
            cleaner.Unlink();
        }
    }

    SharedMemory Create(const std::string& name, std::size_t size) {
        // The name is noted before the block is made, so a test that stops at a failed assertion
        // is still cleaned up. A name noted twice is just made and removed twice.
        m_names.push_back(name);
        return SharedMemory::Create(name, size);
    }

    // Names to remove in TearDown. Blocks made in a child process must be added by hand in the
    // parent, since the child's copy of this list is lost.
    std::vector<std::string> m_names;
};

TEST(SharedMemoryNames, OnlyLettersDigitsAndFewMarksAreAccepted) {
    // The last name is exactly 128 characters long, the longest accepted; the list below has one
    // of 129.
    for (const std::string& name :
         std::vector<std::string>{"GLOBAL_STATUS_INLET", "a", "status.v2-final_1", std::string(128, 'n')})
        EXPECT_TRUE(SharedMemory::IsValidName(name)) << name;
    // The explicit length of 3 keeps the zero byte inside the last name. Without it the string
    // would end at the zero and become the valid name "a".
    for (const std::string& name :
         std::vector<std::string>{"", "a/b", "../x", "a b", "a\\b", "\xC3\xA4", "x\ny", std::string(129, 'n'),
                                  std::string("a\0b", 3)}) {
        EXPECT_FALSE(SharedMemory::IsValidName(name)) << name;
        // A refused name does not throw: both objects exist but stay unattached, and their reads
        // and writes return false.
        SharedMemory writer = SharedMemory::Create(name, 16);
        SharedMemory reader = SharedMemory::Attach(name);
        EXPECT_FALSE(writer.IsAttached());
        EXPECT_FALSE(reader.IsAttached());
        EXPECT_NE(writer.LastError().find("invalid shared memory name"), std::string::npos)
            << writer.LastError();
        std::array<std::byte, 1> byte{};
        EXPECT_FALSE(reader.Read(0, byte));
        EXPECT_FALSE(writer.Write(0, byte));
    }
}

TEST_F(SharedMemoryTest, TheBlockIsNamedBySessionAndPrivateToItsUser) {
    SharedMemory writer = Create("GLOBAL_STATUS_INLET", 4000);
    ASSERT_TRUE(writer.IsAttached()) << writer.LastError();
    EXPECT_NE(writer.SystemName().find(SessionScope::Name()), std::string::npos);
    EXPECT_NE(writer.SystemName().find("GLOBAL_STATUS_INLET"), std::string::npos);
    // The system name begins with a slash, so appending it to /dev/shm gives the path of the
    // block's file. Mode 0600 lets the owning user read and write and gives group and others
    // nothing.
    struct stat info {};
    ASSERT_EQ(stat(("/dev/shm" + writer.SystemName()).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(writer.Size(), 4000u);
}

// A person's host and a test's host of one user, both on the default session name, each with its
// runtime folder: what one writes the other never reads.
TEST_F(SharedMemoryTest, OneNameUnderTwoRuntimeFoldersIsTwoSessions) {
    // The fixture's Create is not used here. TearDown runs after these variables are restored and
    // would look for the names under another runtime folder, so both blocks are unlinked while
    // their own folder is set.
    const ScopedEnvironmentVariable person("XDG_RUNTIME_DIR", "/run/user/person");
    SharedMemory persons = SharedMemory::Create("GLOBAL_STATUS_INLET", 16);
    ASSERT_TRUE(persons.WriteValue(0, 1)) << persons.LastError();
    {
        const ScopedEnvironmentVariable test("XDG_RUNTIME_DIR", "/tmp/test-runtime");
        SharedMemory tests = SharedMemory::Create("GLOBAL_STATUS_INLET", 16);
        ASSERT_TRUE(tests.WriteValue(0, 2)) << tests.LastError();
        EXPECT_NE(tests.SystemName(), persons.SystemName());
        // Attach works out the session from the variable as it stands now, so this reader must
        // find the 2 and not the 1 written under the other folder.
        int seen = 0;
        EXPECT_TRUE(SharedMemory::Attach("GLOBAL_STATUS_INLET").ReadValue(0, seen));
        EXPECT_EQ(seen, 2);
        tests.Unlink();
    }
    int seen = 0;
    // The inner scope has put the first folder back, so the same call now leads to the first block
    // again.
    EXPECT_TRUE(SharedMemory::Attach("GLOBAL_STATUS_INLET").ReadValue(0, seen)) << "still there";
    EXPECT_EQ(seen, 1) << "the person's block, untouched";
    persons.Unlink();
}

TEST_F(SharedMemoryTest, ValuesWrittenAreReadBackByAnotherObject) {
    SharedMemory writer = Create("values", 64);
    SharedMemory reader = SharedMemory::Attach("values");
    // Starts at 1 so that a read that succeeds without filling the value would be noticed. A new
    // block reads as zeros.
    std::uint64_t zero = 1;
    ASSERT_TRUE(reader.ReadValue(8, zero)) << reader.LastError();
    EXPECT_EQ(zero, 0u);
    ASSERT_TRUE(writer.WriteValue(8, std::uint64_t{0x1122334455667788}));
    // Four bytes at offset 60 end at exactly 64, the size of the block, so this is the last place
    // a float fits.
    ASSERT_TRUE(writer.WriteValue(60, 42.5f));
    std::uint64_t integer = 0;
    float real = 0;
    EXPECT_TRUE(reader.ReadValue(8, integer));
    EXPECT_TRUE(reader.ReadValue(60, real));
    EXPECT_EQ(integer, 0x1122334455667788u);
    EXPECT_EQ(real, 42.5f);
}

TEST_F(SharedMemoryTest, AReaderMayComeBeforeTheWriter) {
    // Attaching to a missing name leaves a usable object. Each failed read says why, and a later
    // read looks for the block again, which is why the same reader succeeds below without a second
    // Attach.
    SharedMemory reader = SharedMemory::Attach("late");
    int value = 0;
    EXPECT_FALSE(reader.ReadValue(0, value));
    EXPECT_NE(reader.LastError().find("does not exist yet"), std::string::npos) << reader.LastError();

    SharedMemory writer = Create("late", 16);
    ASSERT_TRUE(writer.WriteValue(4, 77));
    ASSERT_TRUE(reader.ReadValue(4, value)) << reader.LastError();
    EXPECT_EQ(value, 77);
    EXPECT_EQ(reader.Size(), 16u);
}

TEST_F(SharedMemoryTest, RangesOutsideTheBlockAreRefused) {
    constexpr std::size_t Size = 100;
    SharedMemory writer = Create("ranges", Size);
    SharedMemory reader = SharedMemory::Attach("ranges");
    // One byte more than the block, so that the span for the refused range of 101 bytes still lies
    // within the buffer.
    std::vector<std::byte> buffer(Size + 1);
    struct Range {
        std::size_t offset;
        std::size_t count;
        bool inside;
    };
    // An empty range at offset 100 is inside, while one byte there is not. With SIZE_MAX and 1 the
    // sum wraps round to 0, so a check that only compared offset plus count with the size would
    // let it through.
    for (const Range range :
         {Range{0, Size, true}, Range{Size, 0, true}, Range{Size - 1, 1, true}, Range{Size, 1, false},
          Range{Size - 1, 2, false}, Range{0, Size + 1, false}, Range{SIZE_MAX, 1, false}}) {
        const std::span<std::byte> bytes(buffer.data(), range.count);
        EXPECT_EQ(reader.Read(range.offset, bytes), range.inside) << range.offset << "+" << range.count;
        EXPECT_EQ(writer.Write(range.offset, bytes), range.inside) << range.offset << "+" << range.count;
    }
    // The last range tried was refused, so the error text is the one for a range outside the
    // block.
    EXPECT_NE(reader.LastError().find("outside"), std::string::npos) << reader.LastError();
}

TEST_F(SharedMemoryTest, OnlyTheCreatorWrites) {
    SharedMemory writer = Create("owned", 8);
    SharedMemory reader = SharedMemory::Attach("owned");
    EXPECT_FALSE(reader.WriteValue(0, 1));
    EXPECT_FALSE(reader.Unlink());
    int value = -1;
    // The value is still 0, which shows that the refused write of 1 changed nothing and the
    // refused unlink left the block in place.
    ASSERT_TRUE(reader.ReadValue(0, value));
    EXPECT_EQ(value, 0);
}

TEST_F(SharedMemoryTest, TwoProcessesAgreeOnWrittenValues) {
    SharedMemory writer = Create("between", 64);
    ASSERT_TRUE(writer.WriteValue(0, 1234));
    // The child attaches by name instead of using the inherited writer, so the value really
    // travels through the named block.
    EXPECT_EQ(InChild([] {
                  SharedMemory reader = SharedMemory::Attach("between");
                  int value = 0;
                  return reader.ReadValue(0, value) && value == 1234 ? 0 : 1;
              }),
              0);

    // A block made in another process, kept by a writer that restarts with the same size.
    m_names.push_back("from-child");
    // `childWriter` is gone when the lambda returns, and the process soon after. The block and its
    // 99 must outlast both.
    EXPECT_EQ(InChild([] {
                  SharedMemory childWriter = SharedMemory::Create("from-child", 32);
                  return childWriter.WriteValue(16, 99) ? 0 : 1;
              }),
              0);
    SharedMemory reader = SharedMemory::Attach("from-child");
    int value = 0;
    ASSERT_TRUE(reader.ReadValue(16, value)) << reader.LastError();
    EXPECT_EQ(value, 99);
    // Creating with the same size takes over the existing block with its contents; another size
    // would give a fresh one of zeros.
    SharedMemory restarted = SharedMemory::Create("from-child", 32);
    value = 0;
    ASSERT_TRUE(restarted.ReadValue(16, value));
    EXPECT_EQ(value, 99);
}

TEST_F(SharedMemoryTest, AReaderNeverSeesATornRecord) {
    constexpr int Writes = 20000;
    SharedMemory writer = Create("stress", RecordSize);
    // The child inherits the writer's mapping and writes records whose bytes all equal the record number.
    const pid_t child = fork();
    if (child == 0) {
        std::array<std::byte, RecordSize> record{};
        for (int i = 1; i <= Writes; ++i) {
            // The cast keeps the low eight bits, so record 257 is filled with 1 again.
            // Neighbouring records still differ, which is what shows a mixture of two.
            record.fill(static_cast<std::byte>(i));
            if (!writer.Write(0, record))
                _exit(1);
            // Gives the reader a chance to run between writes, also on a machine with a single
            // processor.
            sched_yield();
        }
        _exit(0);
    }
    SharedMemory reader = SharedMemory::Attach("stress");
    std::array<std::byte, RecordSize> record{};
    int reads = 0;
    int torn = 0;
    int status = 0;
    bool writing = true;
    while (writing) {
        // The child is checked before the read, so the pass that finds it ended still reads once
        // more. That last read is what makes the final record available for the check at the end.
        writing = waitpid(child, &status, WNOHANG) == 0;
        // A read may fail while the writer is busy. It is skipped and not counted as torn, because
        // it delivers no record.
        if (!reader.Read(0, record))
            continue;
        ++reads;
        for (std::byte byte : record) {
            if (byte != record[0]) {
                ++torn;
                break;
            }
        }
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    // Without at least one successful read the count of torn records would prove nothing.
    EXPECT_GT(reads, 0);
    // 20000 is 78 times 256 plus 32, so the last record consists of bytes of 32.
    EXPECT_EQ(record[0], static_cast<std::byte>(Writes));
}

TEST_F(SharedMemoryTest, ReadersFollowABlockThatIsRemovedOrReplaced) {
    SharedMemory first = Create("replaced", 16);
    ASSERT_TRUE(first.WriteValue(0, 1));
    SharedMemory reader = SharedMemory::Attach("replaced");
    int value = 0;
    ASSERT_TRUE(reader.ReadValue(0, value));

    ASSERT_TRUE(first.Unlink()) << first.LastError();
    // The reader may still have the old block mapped, but must not go on reading from it once the
    // name is removed. The creator's own writes are refused as well.
    EXPECT_FALSE(reader.ReadValue(0, value));
    EXPECT_FALSE(first.WriteValue(0, 5));

    SharedMemory second = Create("replaced", 16);
    ASSERT_TRUE(second.WriteValue(0, 2));
    ASSERT_TRUE(reader.ReadValue(0, value));
    EXPECT_EQ(value, 2);

    // A writer asking for another size gets a fresh block; readers move over to it.
    SharedMemory larger = Create("replaced", 64);
    ASSERT_TRUE(larger.IsAttached()) << larger.LastError();
    // The replaced block's writer is refused, so a value cannot go to a block that readers have
    // left.
    EXPECT_FALSE(second.WriteValue(0, 3));
    ASSERT_TRUE(reader.ReadValue(0, value));
    // A 0 shows that the reader is on the fresh block; the old one held 2.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(reader.Size(), 64u);
}

TEST_F(SharedMemoryTest, AnEmptyOrHugeBlockIsRefused) {
    for (const std::size_t size : {std::size_t{0}, SharedMemory::MaxSize + 1}) {
        SharedMemory writer = Create("sized", size);
        EXPECT_FALSE(writer.IsAttached());
        EXPECT_FALSE(writer.LastError().empty());
    }
}

TEST_F(SharedMemoryTest, EmptyRangesNeedNoBuffer) {
    SharedMemory writer = Create("empty-ranges", 16);
    SharedMemory reader = SharedMemory::Attach("empty-ranges");
    // Offset 16 is the end of the block, where an empty range is still allowed. Offset 17 below is
    // past it and refused even though no bytes are asked for.
    EXPECT_TRUE(writer.Write(16, {}));
    EXPECT_TRUE(reader.Read(0, {}));
    EXPECT_FALSE(reader.Read(17, {}));
}

// A writer that hangs inside a write holds readers and other writers for a bounded number of tries only.
TEST_F(SharedMemoryTest, AWriterHungMidWriteHoldsNobodyForLong) {
    SharedMemory writer = Create("hung", RecordSize);
    ASSERT_TRUE(writer.WriteValue(0, 11));
    SharedMemory reader = SharedMemory::Attach("hung");
    InterruptedWriter hung("hung");
    ASSERT_TRUE(hung.IsInsideWrite());

    int value = 0;
    // The read fails instead of waiting for the hung child, and WasBusy tells this apart from a
    // missing block or a wrong range.
    EXPECT_FALSE(reader.ReadValue(0, value));
    EXPECT_TRUE(reader.WasBusy()) << reader.LastError();
    EXPECT_FALSE(writer.WriteValue(0, 12));
    EXPECT_TRUE(writer.WasBusy()) << writer.LastError();

    // Once the child is dead, the next write takes the block over. The reader recovers only after
    // that write, so the order of the next two checks matters.
    ASSERT_TRUE(hung.Kill());
    ASSERT_TRUE(writer.WriteValue(0, 13)) << writer.LastError();
    ASSERT_TRUE(reader.ReadValue(0, value)) << reader.LastError();
    EXPECT_EQ(value, 13);
    EXPECT_FALSE(reader.WasBusy());
}

// One way to bring a block back after its writer died. `how` becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct Recovery {
    const char* how;
    std::function<bool(SharedMemory& writer)> recover;
};

class SharedMemoryKilledWriter : public SharedMemoryTest, public testing::WithParamInterface<Recovery> {};

TEST_P(SharedMemoryKilledWriter, ReadersFailAtOnceUntilAWriterMendsTheBlock) {
    SharedMemory writer = Create("killed", RecordSize);
    // The value lies in the last four bytes, 3196 to 3199. The recovering write touches only bytes
    // 0 to 3, so 21 must come through the repair unchanged.
    ASSERT_TRUE(writer.WriteValue(RecordSize - 4, 21));
    SharedMemory reader = SharedMemory::Attach("killed");
    {
        InterruptedWriter killed("killed");
        ASSERT_TRUE(killed.Kill()) << "the child did not die inside its write";
    }
    // Nobody is left to finish the write: every read gives up without waiting for it.
    int value = 0;
    for (int read = 0; read < 10; ++read) {
        ASSERT_FALSE(reader.ReadValue(RecordSize - 4, value));
        ASSERT_TRUE(reader.WasBusy()) << reader.LastError();
    }

    ASSERT_TRUE(GetParam().recover(writer)) << writer.LastError();
    ASSERT_TRUE(reader.ReadValue(RecordSize - 4, value)) << reader.LastError();
    EXPECT_EQ(value, 21);
}

INSTANTIATE_TEST_SUITE_P(
    Recoveries, SharedMemoryKilledWriter,
    testing::Values(Recovery{"NextWrite", [](SharedMemory& writer) { return writer.WriteValue(0, 1); }},
                    Recovery{"WriterStartsAgain",
                             [](SharedMemory& writer) {
                                 // The writer is taken by reference so that it can be replaced
                                 // here. The size must be the same as before, or the block would
                                 // start anew and lose the 21.
                                 writer = SharedMemory::Create("killed", RecordSize);
                                 return writer.IsAttached();
                             }}),
    [](const auto& info) { return std::string(info.param.how); });

// Another process of the user cuts the block short through its own descriptor.
class SharedMemoryShrunk : public SharedMemoryTest, public testing::WithParamInterface<off_t> {};

TEST_P(SharedMemoryShrunk, BlockIsTakenAsMissingWithoutABusError) {
    constexpr std::size_t Size = 3 * 4096;
    // Three pages of 4096 bytes are 12288, so the value at 12284 lies in the third page.
    SharedMemory writer = Create("shrunk", Size);
    ASSERT_TRUE(writer.WriteValue(Size - 4, 5));
    SharedMemory reader = SharedMemory::Attach("shrunk");
    int value = 0;
    ASSERT_TRUE(reader.ReadValue(Size - 4, value));
    const std::string systemName = writer.SystemName();
    // The cut is made through a descriptor of its own, so neither writer nor reader is told of it.
    // Both have to notice the new size themselves.
    ASSERT_EQ(InChild([&] {
                  const int fd = shm_open(systemName.c_str(), O_RDWR, 0);
                  return fd >= 0 && ftruncate(fd, GetParam()) == 0 ? 0 : 1;
              }),
              0);

    EXPECT_FALSE(reader.ReadValue(Size - 4, value));
    // With 4096 or 8192 bytes left, offset 0 is still backed by the file. The read is refused all
    // the same, because the block no longer has its full size.
    EXPECT_FALSE(reader.ReadValue(0, value));
    EXPECT_FALSE(writer.WriteValue(Size - 4, 6));

    // A writer that makes the block again brings its readers back.
    SharedMemory again = Create("shrunk", Size);
    ASSERT_TRUE(again.WriteValue(Size - 4, 7)) << again.LastError();
    ASSERT_TRUE(reader.ReadValue(Size - 4, value)) << reader.LastError();
    EXPECT_EQ(value, 7);
}

// Nothing left, part of a page, one page and two pages: in all four cases the page with the tested
// value is lost.
INSTANTIATE_TEST_SUITE_P(Sizes, SharedMemoryShrunk,
                         testing::Values(off_t{0}, off_t{100}, off_t{4096}, off_t{8192}));

} // namespace
