/*
 * Checks the table that turns message names into numbers, shared through a file by the processes
 * of one session. The simple tests look at case, range and refused names in a single process. The
 * others fork children that register the same names in other orders, bring the numbers back
 * through pipes, and compare them with what this process gets. One of them first puts empty, cut
 * short or spoilt contents into the file, and the last checks that a new session starts with no
 * names.
 */
#include "platform/base/SessionScope.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A name in small letters gives the number already taken, and NameOf returns the spelling of the
// first registration.
TEST(RegisteredMessages, TheSameNameGivesTheSameNumberInRange) {
    TestSession session;
    const UINT status = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus");
    const UINT direct = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
    EXPECT_GE(status, MIN_REGISTERED_MESSAGE);
    EXPECT_LE(direct, MAX_REGISTERED_MESSAGE);
    EXPECT_NE(status, direct);
    EXPECT_EQ(RegisterWindowMessage("brenmar_corvanmirel_extrastatus"), status);
    EXPECT_EQ(session.Session().RegisteredMessages().NameOf(status), "Brenmar_CorvanMirel_ExtraStatus");
}

// Each refusal is the number 0, which is below the registered range. The refused names are an
// empty one, a null, one with a line break, and one of 256 characters.
TEST(RegisteredMessages, UnusableNamesAreRefused) {
    TestSession session;
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
    EXPECT_EQ(RegisterWindowMessage("two\nlines"), 0u);
    EXPECT_EQ(RegisterWindowMessage(std::string(256, 'n').c_str()), 0u);
}

TEST(RegisteredMessages, TwoProcessesOfASessionAgreeOnTheNumbers) {
    TestSession session;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs neither the session's destructor nor the rest of
    // the test program.
    if (child == 0) {
        // The other process registers in another order, through its own table on the same file.
        RegisteredMessageTable table;
        const UINT numbers[2] = {table.Register("WM_DONE_DRAG_DROP"), table.Register("WM_DO_DRAG_DROP")};
        const bool written =
            write(pipeEnds[1], numbers, sizeof numbers) == static_cast<ssize_t>(sizeof numbers);
        _exit(written ? 0 : 1);
    }
    // Without this the read below would wait for ever if the child died before writing, because
    // this process would itself hold the write end open.
    close(pipeEnds[1]);
    UINT childNumbers[2] = {};
    ASSERT_EQ(read(pipeEnds[0], childNumbers, sizeof childNumbers),
              static_cast<ssize_t>(sizeof childNumbers));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Index 1 is the name the child registered second. Here it is asked for first, so agreement
    // can't come from an equal order of registration.
    EXPECT_EQ(RegisterWindowMessage("WM_DO_DRAG_DROP"), childNumbers[1]);
    EXPECT_EQ(RegisterWindowMessage("wm_done_drag_drop"), childNumbers[0]);
}

// The stream is a temporary, so the file is written and closed by the end of the statement, before
// any child starts.
void WriteTableFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

const std::vector<std::string> sharedNames = {"Gamma", "Delta", "Alpha", "Epsilon", "Beta"};

// Children that register sharedNames at the same moment, each starting at another name, and the
// numbers each got, in the order of sharedNames.
std::vector<std::vector<UINT>> NumbersFromProcessesAtOnce(int processes) {
    // The first pipe is a gate that holds the children until all have been forked; the second
    // brings their numbers back.
    int start[2];
    int results[2];
    EXPECT_EQ(pipe(start), 0);
    EXPECT_EQ(pipe(results), 0);
    std::vector<pid_t> children;
    for (int child = 0; child < processes; ++child) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child drops its copy of the write end, so its read can end without a byte if the
            // parent goes away.
            close(start[1]);
            char go = 0;
            const bool released = read(start[0], &go, 1) == 1;
            RegisteredMessageTable table;
            // Slot 0 holds the child's own number and the slots after it the message numbers,
            // because records arrive in whatever order the children finish.
            std::vector<UINT> numbers(sharedNames.size() + 1, 0);
            numbers[0] = static_cast<UINT>(child);
            for (std::size_t step = 0; step < sharedNames.size(); ++step) {
                // Child 2 registers Alpha, Epsilon, Beta, Gamma, Delta, but each number is stored
                // at its name's place in sharedNames, so the records can be compared directly.
                const std::size_t index = (static_cast<std::size_t>(child) + step) % sharedNames.size();
                numbers[index + 1] = table.Register(sharedNames[index]);
            }
            const ssize_t size = static_cast<ssize_t>(numbers.size() * sizeof(UINT));
            // The record goes out in one write of a few bytes, which a pipe keeps whole, so
            // records of different children don't mix.
            _exit(released && write(results[1], numbers.data(), static_cast<std::size_t>(size)) == size ? 0
                                                                                                        : 1);
        }
        children.push_back(pid);
    }
    close(start[0]);
    // The reading loop below ends only when no process holds the write end any more, this one
    // included.
    close(results[1]);
    // Released together, so their reads and appends interleave.
    const std::string go(static_cast<std::size_t>(processes), 'g');
    // One byte for each child, as each reads exactly one to pass the gate.
    EXPECT_EQ(write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    close(start[1]);
    std::vector<std::vector<UINT>> numbers(static_cast<std::size_t>(processes));
    std::vector<UINT> record(sharedNames.size() + 1);
    const std::size_t recordSize = record.size() * sizeof(UINT);
    // A child that failed to report leaves its row empty, and the caller's comparison then fails.
    while (read(results[0], record.data(), recordSize) == static_cast<ssize_t>(recordSize))
        numbers.at(record[0]).assign(record.begin() + 1, record.end());
    close(results[0]);
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return numbers;
}

// What a name table may hold after a process died while writing it, or after something spoilt it.
struct LeftState {
    const char* name;
    std::string contents;
};

// "Bet" has no line end and is the beginning of the shared name Beta, so a name appended straight
// after it would run into it. The string with a zero byte is given its length of 11, without which
// it would stop at "nul".
const LeftState leftStates[] = {
    {"new", ""},
    {"last line cut short", "Padding\nBet"},
    {"garbage lines", "\n" + std::string(300, 'x') + "\nwith\rreturn\n" + std::string("nul\0inside\n", 11)},
    {"garbage cut short", "\xff\xfe\n" + std::string(300, 'y')},
};

// Six children register first, then this process asks for the same names. The five numbers must
// differ from one another, none may be 0, and each child must have got the same ones. A table made
// afterwards has to find every name by its number, which shows that they were kept in the file.
TEST(RegisteredMessages, ProcessesAtOnceAgreeOnEveryNumberWhateverStateTheFileWasLeftIn) {
    for (const LeftState& state : leftStates) {
        SCOPED_TRACE(state.name);
        TestSession session;
        RegisteredMessageTable here;
        WriteTableFile(here.Path(), state.contents);
        const std::vector<std::vector<UINT>> numbers = NumbersFromProcessesAtOnce(6);
        std::vector<UINT> expected;
        for (const std::string& name : sharedNames)
            expected.push_back(here.Register(name));
        EXPECT_EQ(std::set<UINT>(expected.begin(), expected.end()).size(), sharedNames.size());
        EXPECT_EQ(std::count(expected.begin(), expected.end(), 0u), 0);
        for (const std::vector<UINT>& fromChild : numbers)
            EXPECT_EQ(fromChild, expected);
        RegisteredMessageTable fresh;
        for (std::size_t index = 0; index < sharedNames.size(); ++index)
            EXPECT_EQ(fresh.NameOf(expected[index]), sharedNames[index]);
    }
}

// In the first session "Padding" takes the lowest number, so "Shared.Name" gets the next one. In
// the second it is the first name and gets the lowest, which could not happen if the earlier names
// were still known.
TEST(RegisteredMessages, TestSessionsDoNotShareNames) {
    std::string firstSession;
    UINT first = 0;
    {
        TestSession session;
        firstSession = session.SessionName();
        RegisterWindowMessage("Padding");
        first = RegisterWindowMessage("Shared.Name");
    }
    TestSession session;
    EXPECT_NE(session.SessionName(), firstSession);
    EXPECT_EQ(RegisterWindowMessage("Shared.Name"), MIN_REGISTERED_MESSAGE);
    EXPECT_EQ(first, MIN_REGISTERED_MESSAGE + 1);
}

} // namespace
