/*
 * Checks on a real file system that AtomicFileWriter replaces a file completely or leaves it
 * alone. Each case builds its files in a fresh TemporaryFolder, writes through the class, then
 * looks at the content, the mode bits and the folder's listing, where a leftover temporary would
 * appear. Refusals and symbolic links are tables whose entries carry a function that sets up the
 * folder, and one test loops over each table. The local Write is for writes that must succeed;
 * refusals call the class directly to read the error.
 */
#include "platform/system/AtomicFileWriter.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The names in a folder, sorted, so a temporary left behind shows.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Uses lstat, not stat, so for a symbolic link the result describes the link itself; the link test
// depends on that. If the call fails the test is marked failed and a zeroed structure comes back.
struct stat StatusOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Sets the process's umask for one scope.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one in a single call, which is what the
    // destructor puts back.
    explicit ScopedUmask(mode_t mask)
        : m_previous(umask(mask)) {}
    ~ScopedUmask() { umask(m_previous); }

private:
    mode_t m_previous;
};

// Reports the writer's error text on failure and also returns the result, so that callers can wrap
// it in ASSERT_TRUE and stop before checking a file that was not written.
bool Write(const std::string& path, const std::string& text) {
    std::string error;
    const bool written = AtomicFileWriter::Write(path, text, error);
    EXPECT_TRUE(written) << error;
    return written;
}

TEST(AtomicFileWriter, TheReplacedFileKeepsItsModeAndNothingElseIsLeft) {
    for (const mode_t mode : {0600, 0640, 0644, 0755, 0200}) {
        const TemporaryFolder folder;
        const std::string path = folder.File("data");
        WriteFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(Write(path, "new"));
        // The mask 07777 drops the file type from st_mode and keeps the permission, set-id and
        // sticky bits.
        EXPECT_EQ(StatusOf(path).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"data"});
    }
}

TEST(AtomicFileWriter, APreparedFileReplacesTheOldOneOnlyWhenCommitted) {
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        const TemporaryFolder folder;
        const std::string path = folder.File("data");
        WriteFile(path, "old");
        std::string error;
        {
            // The inner block ends the life of the prepared file before the folder is listed.
            // Without a commit, the listing then shows that destroying it took its temporary along
            // and left "old" in place.
            const std::unique_ptr<AtomicFileWriter::Prepared> prepared =
                AtomicFileWriter::Prepare(path, "new", error);
            ASSERT_NE(prepared, nullptr) << error;
            EXPECT_EQ(ReadFile(path), "old") << "prepared, not yet in place";
            if (commit) {
                EXPECT_TRUE(prepared->Commit(error)) << error;
            }
        }
        EXPECT_EQ(ReadFile(path), commit ? "new" : "old");
        EXPECT_EQ(Entries(folder.Path().string()), std::vector<std::string>{"data"});
    }
    std::string error;
    // A missing folder is already reported by Prepare, as a null pointer and an error naming the
    // folder, not first at Commit.
    EXPECT_EQ(AtomicFileWriter::Prepare("/nonexistent/folder/data", "new", error), nullptr);
    EXPECT_THAT(error, HasSubstr("/nonexistent/folder"));
}

TEST(AtomicFileWriter, ANewFileIsTheUsersAloneWhicheverTheUmask) {
    // Pairs of umask and expected mode. The umask can only take bits away from 0600: 022 removes
    // none of them, while 0277 removes the owner's write bit and leaves 0400.
    const std::pair<mode_t, mode_t> cases[] = {
        {022, 0600}, {002, 0600}, {0, 0600}, {077, 0600}, {0277, 0400}};
    for (const auto& [mask, expected] : cases) {
        const TemporaryFolder folder;
        // Declared after the folder so that the folder is created under the ordinary umask, and
        // the old mask is back before the folder is removed.
        const ScopedUmask scoped(mask);
        ASSERT_TRUE(Write(folder.File("new"), "text"));
        EXPECT_EQ(StatusOf(folder.File("new")).st_mode & 07777, expected) << std::oct << mask;
    }
}

// A target the writer must not replace, what the refusal says, and what was there stays.
struct Refusal {
    const char* name;
    // Sets up the folder and returns the path to write to, which need not exist or even be
    // non-empty.
    std::function<std::string(const TemporaryFolder& folder)> make;
    const char* reason;
};

std::string ReadOnlyFile(const TemporaryFolder& folder, mode_t mode) {
    const std::string path = folder.File("locked");
    // The content goes in before the mode is changed, since an ordinary user could not open the
    // file for writing afterwards.
    WriteFile(path, "kept");
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
    return path;
}

const Refusal refusals[] = {
    {"read-only file", [](const TemporaryFolder& folder) { return ReadOnlyFile(folder, 0444); },
     "is read-only"},
    // Root could write these, but nobody is meant to.
    {"file nobody may write", [](const TemporaryFolder& folder) { return ReadOnlyFile(folder, 0); },
     "is read-only"},
    {"folder",
     [](const TemporaryFolder& folder) {
         EXPECT_EQ(mkdir(folder.File("sub").c_str(), 0700), 0);
         return folder.File("sub");
     },
     "is not a regular file"},
    {"FIFO",
     [](const TemporaryFolder& folder) {
         EXPECT_EQ(mkfifo(folder.File("fifo").c_str(), 0600), 0);
         return folder.File("fifo");
     },
     "is not a regular file"},
    {"link through a read-only file",
     [](const TemporaryFolder& folder) {
         ReadOnlyFile(folder, 0444);
         // The link's text is relative, so it is resolved from the folder that holds the link and
         // leads to the read-only file made just above.
         EXPECT_EQ(symlink("locked", folder.File("link").c_str()), 0);
         return folder.File("link");
     },
     "is read-only"},
    {"links in a loop",
     [](const TemporaryFolder& folder) {
         // a leads to b and b back to a, so following them never arrives at a file.
         EXPECT_EQ(symlink("b", folder.File("a").c_str()), 0);
         EXPECT_EQ(symlink("a", folder.File("b").c_str()), 0);
         return folder.File("a");
     },
     "too many symbolic links"},
    {"missing folder", [](const TemporaryFolder& folder) { return folder.File("no such folder/data"); },
     "no such folder"},
    {"no name", [](const TemporaryFolder&) { return std::string(); }, "no file name was given"},
};

TEST(AtomicFileWriter, RefusesWhatItMayNotReplaceAndLeavesEverythingAsItWas) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TemporaryFolder folder;
        const std::string path = refusal.make(folder);
        // Taken after make has run, because make itself adds entries; whatever differs later comes
        // from the refused write.
        const std::vector<std::string> before = Entries(folder.Path());
        std::string error;
        EXPECT_FALSE(AtomicFileWriter::Write(path, "new", error));
        EXPECT_THAT(error, HasSubstr(refusal.reason));
        EXPECT_EQ(Entries(folder.Path()), before);
        // Only the cases built with ReadOnlyFile have this file.
        if (fs::exists(folder.File("locked"))) {
            EXPECT_EQ(ReadFile(folder.File("locked")), "kept");
        }
    }
}

// A link as the user may have made it: where it is, what it says, and the file it finally names.
struct Link {
    const char* name;
    std::function<void(const TemporaryFolder& folder)> make;
    const char* target; // in the folder
};

void MakeFolder(const TemporaryFolder& folder, const char* name) {
    EXPECT_EQ(mkdir(folder.File(name).c_str(), 0700), 0);
}

const Link links[] = {
    {"absolute",
     [](const TemporaryFolder& folder) {
         MakeFolder(folder, "real");
         WriteFile(folder.File("real/data"), "old");
         EXPECT_EQ(symlink(folder.File("real/data").c_str(), folder.File("link").c_str()), 0);
     },
     "real/data"},
    {"relative to its own folder",
     [](const TemporaryFolder& folder) {
         MakeFolder(folder, "real");
         MakeFolder(folder, "links");
         WriteFile(folder.File("real/data"), "old");
         // A chain of two links: link leads to links/data, whose "../real/data" counts from links
         // and so ends at real/data. Resolved from the folder of the first link instead, it would
         // point outside the temporary folder.
         EXPECT_EQ(symlink("../real/data", folder.File("links/data").c_str()), 0);
         EXPECT_EQ(symlink("links/data", folder.File("link").c_str()), 0);
     },
     "real/data"},
    {"dangling",
     [](const TemporaryFolder& folder) {
         MakeFolder(folder, "real");
         // A link can be made without its target; real exists but real/new does not, so the write
         // has to create it.
         EXPECT_EQ(symlink("real/new", folder.File("link").c_str()), 0);
     },
     "real/new"},
};

TEST(AtomicFileWriter, WritesThroughLinksBesideTheirTargetAndKeepsThem) {
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        const TemporaryFolder folder;
        link.make(folder);
        const std::string target = folder.File(link.target);
        // Asked before the write, as afterwards the target exists in each case and the expected
        // mode depends on this.
        const bool existed = fs::exists(target);
        if (existed) {
            // 0640 differs from the 0600 of a new file, so a kept mode can be told from a fresh
            // one.
            ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        }
        const std::vector<std::string> before = Entries(folder.Path());
        ASSERT_TRUE(Write(folder.File("link"), "new"));
        EXPECT_TRUE(S_ISLNK(StatusOf(folder.File("link")).st_mode));
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_EQ(StatusOf(target).st_mode & 07777, existed ? 0640u : AtomicFileWriter::newFileMode);
        EXPECT_EQ(Entries(folder.Path()), before);
        // The target's own folder is listed too, since a temporary made beside the target would be
        // missing from the outer listing.
        EXPECT_EQ(Entries(folder.File("real")),
                  std::vector<std::string>{fs::path(target).filename().string()});
    }
}

TEST(AtomicFileWriter, AFileOfAnotherOwnerKeepsItsOwnerWhenRootReplacesIt) {
    // Changing a file's owner needs root, so other users skip the test instead of failing it.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    const TemporaryFolder folder;
    const std::string path = folder.File("theirs");
    WriteFile(path, "old");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(Write(path, "new"));
    const struct stat info = StatusOf(path);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace
