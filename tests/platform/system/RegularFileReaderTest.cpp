/*
 * Checks a reader that takes only regular files, whole and up to a size limit, and otherwise
 * returns false with a reason and leaves the output text alone. The refusals are driven by a table
 * whose entries each prepare a path in a fresh folder. The last test goes through an already open
 * descriptor instead.
 */
#include "platform/system/RegularFileReader.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// The refusal text in the table below spells this number out, so the two have to change together.
constexpr std::size_t cap = 1000;

TEST(RegularFileReader, ReadsARegularFileUpToTheCapWhole) {
    const TemporaryFolder folder;
    // 998 letters and two more bytes make exactly 1000, the largest size accepted. The explicit
    // length keeps the zero byte, which would otherwise end the literal at once.
    const std::string text = std::string(cap - 2, 'a') + std::string("\0z", 2);
    WriteFile(folder.File("exact"), text);
    std::string read;
    std::string reason;
    ASSERT_TRUE(RegularFileReader::Read(folder.File("exact"), cap, read, reason)) << reason;
    EXPECT_EQ(read, text);
}

// What may be at a path instead of a readable regular file, and what the refusal must say.
struct Unreadable {
    const char* name;
    std::function<std::string(const TemporaryFolder& folder)> make;
    const char* reason;
};

const Unreadable unreadables[] = {
    {"FIFO without a writer",
     [](const TemporaryFolder& folder) {
         const std::string path = folder.File("fifo");
         // A plain blocking open for reading would wait here until a writer came, so a reader that
         // does not guard against it would hang the test.
         EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
         return path;
     },
     "is not a regular file"},
    {"endless device", [](const TemporaryFolder&) { return std::string("/dev/zero"); },
     "is not a regular file"},
    {"folder", [](const TemporaryFolder& folder) { return folder.Path(); }, "is not a regular file"},
    {"one byte over the cap",
     [](const TemporaryFolder& folder) {
         // One byte more than allowed, 1001, to pin the limit from the other side.
         WriteFile(folder.File("big"), std::string(cap + 1, 'b'));
         return folder.File("big");
     },
     "is larger than 1000 bytes"},
    {"missing", [](const TemporaryFolder& folder) { return folder.File("missing"); }, "cannot open"},
    {"no name", [](const TemporaryFolder&) { return std::string(); }, "no file name was given"},
};

TEST(RegularFileReader, RefusesAtOnceWhatIsNoRegularFileOrTooLarge) {
    for (const Unreadable& unreadable : unreadables) {
        SCOPED_TRACE(unreadable.name);
        const TemporaryFolder folder;
        const std::string path = unreadable.make(folder);
        // Preset so that a refused read which clears or partly fills the output is noticed.
        std::string text = "untouched";
        std::string reason;
        EXPECT_FALSE(RegularFileReader::Read(path, cap, text, reason));
        EXPECT_EQ(text, "untouched");
        EXPECT_THAT(reason, HasSubstr(unreadable.reason));
        EXPECT_THAT(reason, HasSubstr(path));
    }
}

TEST(RegularFileReader, AnOpenFileIsReadFromItsStartWhereverItsOffsetStands) {
    const TemporaryFolder folder;
    const std::string path = folder.File("table");
    std::string reason;
    const FileDescriptor fd = RegularFileReader::Open(path, O_RDWR | O_CREAT, 0600, reason);
    ASSERT_TRUE(fd.IsOpen()) << reason;
    // The write leaves the offset at 8, the end of the file, where an ordinary read would return
    // nothing.
    ASSERT_EQ(write(fd.Get(), "one\ntwo\n", 8), 8);
    std::string text;
    ASSERT_TRUE(RegularFileReader::ReadOpen(fd.Get(), path, cap, text, reason)) << reason;
    EXPECT_EQ(text, "one\ntwo\n");
    struct stat info {};
    ASSERT_EQ(fstat(fd.Get(), &info), 0);
    // The mask drops the file type bits and leaves the permissions that were passed to Open.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
