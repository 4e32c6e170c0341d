// The files a session's processes share, as another process of the same user may have left them: a
// link to one of the user's files, a FIFO or a folder in a file's place, a file too large to be a table,
// lines that are no entry. The user's file is never touched, and each table works again at once,
// keeping the entries it still can.

#include "platform/window/AtomTable.h"
#include "platform/window/RegisteredMessageTable.h"
#include "platform/window/WindowDirectory.h"
#include "platform/window/WindowMessages.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

constexpr pid_t liveProcess = 100;

HWND Window(std::uint32_t number) {
    return HandleFromValue((static_cast<std::uintptr_t>(liveProcess) << 32) | number);
}

WindowDirectory DirectoryAt(const std::string& path) {
    return WindowDirectory(path, [](pid_t process) { return process == liveProcess; });
}

// One kind of session file: a line its table holds, whether a table over the file still holds it,
// and whether a new entry put in by one table is read back by another.
struct SessionFileKind {
    const char* name;
    std::string keptLine;
    std::function<bool(const std::string& path)> holdsKeptLine;
    std::function<bool(const std::string& path)> takesNewEntry;
};

const SessionFileKind kinds[] = {
    {"Windows", std::to_string(ValueOfHandle(Window(1))) + " Kept\tkept",
     [](const std::string& path) { return DirectoryAt(path).Contains(Window(1)); },
     [](const std::string& path) {
         DirectoryAt(path).Add(Window(2), "Fresh", "fresh");
         return DirectoryAt(path).Find("Fresh", "fresh", 0) == Window(2);
     }},
    {"Atoms", "1 Kept", [](const std::string& path) { return AtomTable(path).Find("Kept") == 0xC000; },
     [](const std::string& path) {
         const ATOM atom = AtomTable(path).Add("Fresh");
         std::string name;
         return atom != 0 && AtomTable(path).GetName(atom, name) && name == "Fresh";
     }},
    {"RegisteredMessages", "Kept",
     [](const std::string& path) {
         return RegisteredMessageTable(path).NameOf(MIN_REGISTERED_MESSAGE) == "Kept";
     },
     [](const std::string& path) {
         const UINT number = RegisteredMessageTable(path).Register("Fresh");
         return number != 0 && RegisteredMessageTable(path).NameOf(number) == "Fresh";
     }},
};

// What stands at the file's path before the table is used; `notes` is a file of the user's.
struct Hazard {
    const char* name;
    std::function<void(const std::string& path, const std::string& notes, const std::string& keptLine)> make;
    bool keepsLine;
};

const Hazard hazards[] = {
    {"LinkToAFile",
     [](const std::string& path, const std::string& notes, const std::string&) {
         ASSERT_EQ(symlink(notes.c_str(), path.c_str()), 0);
     },
     false},
    {"SecondNameOfAFile",
     [](const std::string& path, const std::string& notes, const std::string&) {
         ASSERT_EQ(link(notes.c_str(), path.c_str()), 0);
     },
     false},
    {"Fifo",
     [](const std::string& path, const std::string&, const std::string&) {
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
     },
     false},
    {"Folder",
     [](const std::string& path, const std::string&, const std::string&) {
         ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
         std::ofstream(path + "/inside") << "left here\n";
     },
     false},
    {"Oversize",
     [](const std::string& path, const std::string&, const std::string& keptLine) {
         std::ofstream file(path);
         file << keptLine << "\n";
         const std::string filler = std::string(1023, 'x') + "\n";
         for (int line = 0; line < 9 * 1024; ++line)
             file << filler;
     },
     true},
    {"Garbage",
     [](const std::string& path, const std::string&, const std::string& keptLine) {
         std::ofstream(path) << keptLine << "\n"
                             << std::string("\x01\xff\0 binary", 10) << "\n\n"
                             << "cut short";
     },
     true},
};

void PrintTo(const SessionFileKind& kind, std::ostream* out) {
    *out << kind.name;
}

void PrintTo(const Hazard& hazard, std::ostream* out) {
    *out << hazard.name;
}

class SessionFileTest : public ::testing::TestWithParam<std::tuple<SessionFileKind, Hazard>> {
protected:
    TemporaryFolder folder;
    const std::string path = folder.File("session-file");
    const std::string notes = folder.File("notes.txt");
    const std::string notesText = "the user's own notes\n";
};

std::string Content(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_P(SessionFileTest, TheTableWorksAgainAndTheUsersFileIsLeftAlone) {
    const auto& [kind, hazard] = GetParam();
    std::ofstream(notes) << notesText;
    hazard.make(path, notes, kind.keptLine);

    EXPECT_TRUE(kind.takesNewEntry(path));
    EXPECT_EQ(Content(notes), notesText);
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_LT(info.st_size, 8 << 20);
    if (hazard.keepsLine) {
        EXPECT_TRUE(kind.holdsKeptLine(path)) << "the entries before the damage keep their places";
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndHazards, SessionFileTest,
                         ::testing::Combine(::testing::ValuesIn(kinds), ::testing::ValuesIn(hazards)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
