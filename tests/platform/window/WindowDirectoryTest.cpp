/*
 * Checks the list of windows that processes share through a file: looking up by class and title,
 * dropping dead processes and damaged lines, and putting lost or altered entries back. Processes
 * are only numbers in a set, so a test ends one by erasing it. Where two processes are needed, two
 * directory objects are opened over the same file, and tests also write to that file directly to
 * damage it.
 */
#include "platform/window/WindowDirectory.h"

#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The process number fills the upper 32 bits and the window's own number the lower, so process 100
// and number 4 give 429496729604. The directory can thus tell a window's process from its handle
// alone.
HWND Window(pid_t process, std::uint32_t number) {
    return HandleFromValue((static_cast<std::uintptr_t>(process) << 32) | number);
}

class WindowDirectoryTest : public ::testing::Test {
protected:
    // The order of these members matters: the directory's path comes from the folder and its check
    // for live processes reads `alive`, so both must be built before it and outlive it.
    TemporaryFolder folder;
    std::set<pid_t> alive{100, 200};
    WindowDirectory directory{folder.File("windows"),
                              [this](pid_t process) { return alive.count(process) != 0; }};
};

TEST_F(WindowDirectoryTest, FindsTheNewestWindowOfAnotherLiveProcessByClassAndTitle) {
    directory.Add(Window(100, 4), "Kernel", "Inlet Kernel");
    directory.Add(Window(200, 8), "Kernel", "second");
    directory.Add(Window(200, 12), "Frame", "Orvantis");
    // Letter case is ignored, and a null class or title matches any. The last argument is a
    // process whose windows are passed over; 0 passes over none.
    EXPECT_EQ(directory.Find("kernel", nullptr, 0), Window(200, 8)) << "the newest first";
    EXPECT_EQ(directory.Find("kernel", nullptr, 200), Window(100, 4)) << "not the asking process's own";
    EXPECT_EQ(directory.Find(nullptr, "ORVANTIS", 0), Window(200, 12));
    // Both names exist, but on different windows, and one window has to match both.
    EXPECT_EQ(directory.Find("Kernel", "Orvantis", 0), nullptr);

    directory.SetTitle(Window(100, 4), "renamed");
    EXPECT_EQ(directory.Find("Kernel", "renamed", 200), Window(100, 4));
    directory.Remove(Window(200, 8));
    EXPECT_FALSE(directory.Contains(Window(200, 8)));
    directory.RemoveProcess(100);
    EXPECT_FALSE(directory.Contains(Window(100, 4)));
    EXPECT_TRUE(directory.Contains(Window(200, 12)));
}

TEST_F(WindowDirectoryTest, WindowsOfAProcessThatDiedAreDropped) {
    directory.Add(Window(100, 4), "Kernel", "Inlet Kernel");
    alive.erase(100);
    // This lookup is what removes the dead process's line. The process is then made alive again,
    // so a line that had only been skipped would show up once more.
    EXPECT_EQ(directory.Find("Kernel", nullptr, 0), nullptr);
    alive.insert(100);
    EXPECT_FALSE(directory.Contains(Window(100, 4))) << "gone from the file, not only hidden";
}

TEST_F(WindowDirectoryTest, AnyTextSurvivesTheFileAndDamagedLinesAreDropped) {
    // Tab and newline separate fields and entries in the file, and backslash starts an escape, so
    // each would break the line if written as it is.
    const std::string awkward = "tab\there, line\nfeed, back\\slash\r";
    directory.Add(Window(100, 4), "Odd\tClass", awkward);
    EXPECT_EQ(directory.Find("Odd\tClass", awkward.c_str(), 0), Window(100, 4));

    // Each line fails in its own way. The value 5 has 0 in its process half; 858993459200 is
    // process 200 with window number 0 and an empty class. The last line names live process 200
    // and is well formed, but has no closing newline, so it counts as cut short.
    std::ofstream(folder.File("windows"), std::ios::app) << "garbage\n"
                                                         << "12 no tab\n"
                                                         << "4294967300 Bad\\q\tescape\n"
                                                         << "5 NoProcess\ttitle\n"
                                                         << "858993459200 \tno class\n"
                                                         << "858993459204 Cut\tshort";
    EXPECT_TRUE(directory.Contains(Window(100, 4)));
    // Passing over process 100 hides the one good window, so any damaged line that had been
    // accepted would be found here.
    EXPECT_EQ(directory.Find(nullptr, nullptr, 100), nullptr);
    std::ifstream file(folder.File("windows"));
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, std::to_string(ValueOfHandle(Window(100, 4))) + " Odd\\tClass\t" +
                           WindowDirectory::Escaped(awkward) + "\n")
        << "only the good line is kept";
}

TEST_F(WindowDirectoryTest, EveryProcessPutsBackItsWindowsWhenTheFileLostThem) {
    WindowDirectory other{folder.File("windows"),
                          [this](pid_t process) { return alive.count(process) != 0; }};
    directory.Add(Window(100, 4), "Kernel", "Inlet Kernel");
    other.Add(Window(200, 8), "Frame", "Orvantis");
    // Wipes both entries at once; each directory object can put back only the windows added
    // through it.
    std::ofstream(folder.File("windows"), std::ios::trunc) << "lost\n";

    EXPECT_EQ(other.Find("Kernel", nullptr, 200), nullptr) << "only the file knew the kernel's window";
    // Any use of the first directory restores its entry, here already with the new title, and the
    // other one can then find it.
    directory.SetTitle(Window(100, 4), "renamed");
    EXPECT_EQ(other.Find("Kernel", "renamed", 200), Window(100, 4));
    EXPECT_EQ(directory.Find("Frame", "Orvantis", 100), Window(200, 8));
}

TEST_F(WindowDirectoryTest, LinesForgedForAWindowOfThisProcessArePutRight) {
    WindowDirectory other{folder.File("windows"),
                          [this](pid_t process) { return alive.count(process) != 0; }};
    directory.Add(Window(100, 4), "Kernel", "Inlet Kernel");
    const std::string handle = std::to_string(ValueOfHandle(Window(100, 4)));
    // Two lines carry the same handle with false titles, so both a wrong entry and a duplicate
    // have to be cleared.
    std::ofstream(folder.File("windows"), std::ios::trunc) << handle << " Kernel\tforged\n"
                                                           << handle << " Kernel\tforged again\n";

    // This lookup must come before those through `other`, since the window was added through
    // `directory`, which knows its true title.
    EXPECT_EQ(directory.Find("Kernel", nullptr, 0), Window(100, 4));
    EXPECT_EQ(other.Find("Kernel", "Inlet Kernel", 200), Window(100, 4));
    EXPECT_EQ(other.Find(nullptr, "forged", 200), nullptr);
    EXPECT_EQ(other.Find(nullptr, "forged again", 200), nullptr);
}

} // namespace
