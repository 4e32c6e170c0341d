// The module's help file as the host reads it: installed beside the module with the topics its
// views open, and a file that is not what it should be refused rather than trusted.

#include "apps/orvantis/HelpTopics.h"

#include "apps/orvantis/HelpTopicWindow.h"
#include "platform/testing/TestSession.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Builds the large topics below. The space is reserved once for piece.size() * times bytes, so
// even 900 KiB is built without growing the string; zero times gives an empty string.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string whole;
    whole.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        whole += piece;
    return whole;
}

// Reads the real help file through the same two calls, Locate and then Read. The numbers 27, 101
// and 114 are the topics the contents test below finds in rows 0, 1 and 2.
TEST(HelpTopicsTest, TheModulesHelpFileBesideItHasTheTopicsItsViewsOpen) {
    const std::string path = HelpTopics::Locate("Inlets.HLP", MODULE_PATH);
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(MODULE_PATH).parent_path());
    for (const std::uintptr_t number : {27u, 101u, 114u}) {
        SCOPED_TRACE(number);
        std::string error;
        const std::optional<HelpTopic> topic = HelpTopics::Read(path, number, error);
        ASSERT_TRUE(topic.has_value()) << error;
        EXPECT_FALSE(topic->title.empty());
        EXPECT_GT(topic->text.size(), 200u) << "words an operator can use";
        // Each heading starts with @, so one inside the text would mean that Read went past the
        // end of its topic.
        EXPECT_EQ(topic->text.find('@'), std::string::npos) << "no other topic runs into it";
    }
}

// Gives each test a folder of its own for the help file. The name holds only the process id, so
// tests run one after another in one process use the same name, and the removal at the end is what
// gives the next one an empty folder.
class HelpFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& content) const {
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // file before the path is handed to a reader. Binary mode keeps the \r\n of the carriage
        // return case as written.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    ~HelpFileTest() override { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("help-" + std::to_string(::getpid()));
    // The comma makes the folder before the path is set, so Write can open its file at once.
    // Members are initialised in the order they are declared, so folder has to stay above path.
    fs::path path = (fs::create_directories(folder), folder / "Inlets.HLP");
};

struct ReadCase {
    const char* name;
    std::string content;
    std::uintptr_t number;
    // Empty when the topic is not to be found.
    std::string title;
    std::string text;
};

class HelpFileReadTest : public HelpFileTest, public ::testing::WithParamInterface<ReadCase> {};

// Each row is written to a file and read back. A row without a title wants no topic and also a
// reason in error, and its text is not compared.
TEST_P(HelpFileReadTest, FindsTheTopicByItsHeadingOnly) {
    const ReadCase& row = GetParam();
    std::string error;
    const std::optional<HelpTopic> topic = HelpTopics::Read(Write(row.content), row.number, error);
    if (row.title.empty()) {
        EXPECT_FALSE(topic.has_value());
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(topic.has_value()) << error;
    EXPECT_EQ(topic->title, row.title);
    EXPECT_EQ(topic->text, row.text);
}

// The number that is too large is 2^64 + 27: a reader that let it wrap in 64 bits would get 27 and
// wrongly find the topic. The rows 27x and -27 likewise ask for 27 and must not match in part.
// EndsAtTheNextTopic has a blank line before the second heading, which is not part of the text
// wanted.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpFileReadTest,
    ::testing::Values(ReadCase{"Second", "@1 One\none\n@2 Two\ntwo\nlines\n", 2, "Two", "two\nlines\n"},
                      ReadCase{"EndsAtTheNextTopic", "@1 One\none\n\n@2 Two\ntwo\n", 1, "One", "one\n"},
                      ReadCase{"CommentsLeftOut", "; about\n@5 Five\n; note\nfive\n", 5, "Five", "five\n"},
                      ReadCase{"CarriageReturns", "@5 Five\r\nfive\r\n", 5, "Five", "five\n"},
                      ReadCase{"Missing", "@1 One\none\n", 2, "", ""},
                      ReadCase{"NumberRunIntoTitle", "@27x Status\ntext\n", 27, "", ""},
                      ReadCase{"NumberTooLarge", "@18446744073709551643 Wrapped\ntext\n", 27, "", ""},
                      ReadCase{"NegativeNumber", "@-27 Status\ntext\n", 27, "", ""},
                      ReadCase{"Empty", "", 27, "", ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(HelpFileTest, AFileThatIsNotARegularOneOrTooLargeIsRefused) {
    // The folder stands in for something that exists but is no regular file; it has to be refused
    // with a message, not read.
    std::string error;
    EXPECT_FALSE(HelpTopics::Read(folder.string(), 27, error));
    EXPECT_NE(error.find("no help file"), std::string::npos);
    EXPECT_FALSE(HelpTopics::Read((folder / "absent").string(), 27, error));
    // The heading is a good one of 11 bytes, so the file is 11 bytes over the limit and its size
    // is the only ground for refusing it.
    Write("@27 Status\n" + std::string(HelpTopics::MaxFileSize, 'x'));
    EXPECT_FALSE(HelpTopics::Read(path.string(), 27, error));
    EXPECT_NE(error.find("larger than"), std::string::npos);
}

// While the file at the path is swapped again and again between a help file and a FIFO no one
// writes, every read ends at once: the file is opened once, without waiting, and checked as it is.
TEST_F(HelpFileTest, AFifoSwappedInNeverHoldsTheReader) {
    const fs::path file = folder / "file";
    const fs::path fifo = folder / "fifo";
    // A second name for the same FIFO. Opened through it for writing without waiting, the FIFO
    // releases a reader stuck in open; with no reader there the open fails at once, so the loop at
    // the end cannot get stuck itself.
    const fs::path fifoAgain = folder / "fifo-kept";
    std::ofstream(file) << "@27 Status\nwords\n";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(link(fifo.c_str(), fifoAgain.c_str()), 0);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // Each round makes a new link called next and renames it over the path. The rename
        // replaces the old entry in one step, so once the first is done the path is never missing,
        // and the two originals stay to be linked again.
        const fs::path next = folder / "next";
        for (bool toFifo = true; !done; toFifo = !toFifo) {
            ::link((toFifo ? fifoAgain : file).c_str(), next.c_str());
            ::rename(next.c_str(), path.c_str());
        }
    });
    // The reads run on their own thread so that the test can time them. What each one returns is
    // ignored, as either file may be there; only that it ends counts.
    std::future<void> reads = std::async(std::launch::async, [&] {
        std::string error;
        for (int round = 0; round < 3000; ++round)
            HelpTopics::Read(path.string(), 27, error);
    });
    const bool ended = reads.wait_for(5s) == std::future_status::ready;
    // Set before the join, since the swapper leaves its loop only when it sees this.
    done = true;
    swapper.join();
    // A reader held by the FIFO is let go by a writer that comes and goes.
    while (reads.wait_for(10ms) != std::future_status::ready)
        close(open(fifoAgain.c_str(), O_WRONLY | O_NONBLOCK));
    // Checked only once the reads are over: the future from std::async waits in its destructor, so
    // a reader still held would hang the test instead of failing it.
    EXPECT_TRUE(ended) << "a read waited for a writer of the FIFO";
}

struct LongCase {
    const char* name;
    std::string content;
};

// GoogleTest finds this by the type's namespace and prints a case by its name alone, not by its
// contents.
void PrintTo(const LongCase& row, std::ostream* out) {
    *out << row.name;
}

class HelpFileLongTopicTest : public HelpFileTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(HelpFileLongTopicTest, HoldsNoMoreThanItsLimitAndSaysItWasCut) {
    std::string error;
    const std::optional<HelpTopic> topic = HelpTopics::Read(Write(GetParam().content), 27, error);
    ASSERT_TRUE(topic.has_value()) << error;
    EXPECT_LE(topic->title.size(), HelpTopics::MaxTitle);
    // Allows the note on top of the text limit, and 2 characters more. One of them is the line
    // break after the note that the next check asks for.
    EXPECT_LE(topic->text.size(),
              HelpTopics::MaxTopicText + std::string_view(HelpTopics::CutNote).size() + 2);
    EXPECT_TRUE(topic->text.ends_with(std::string(HelpTopics::CutNote) + "\n")) << topic->text.substr(0, 80);
}

// Each topic has about 900 KiB of text, in many lines, in one line, or in two-byte characters
// without a line break; the last also has a title of 600 bytes. The files must stay within
// MaxFileSize, or Read would refuse them instead of cutting the topic.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpFileLongTopicTest,
    ::testing::Values(LongCase{"ShortLines", "@27 Status\n" + Repeated("x\n", 450 * 1024)},
                      LongCase{"OneLongLine", "@27 Status\n" + std::string(900 * 1024, 'x') + "\n"},
                      LongCase{"LongTitleAndCharacters",
                               "@27 " + Repeated("\xc3\xa9", 300) + "\n" + Repeated("\xc3\xa9", 450 * 1024)}),
    [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

TEST_F(HelpFileTest, ALongTopicIsShownCutInAViewThatScrolls) {
    Write("@27 Status\n" + Repeated("a line of the topic\n", 40 * 1024));
    TestSession session;
    // No library is written at this path. Only its folder counts, as that is where the help file
    // is looked for.
    HelpTopicWindow window((folder / "libCorvanMirel.so").string());
    ASSERT_TRUE(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 27));
    EXPECT_TRUE(window.IsShown());
    const std::string shown = window.Text();
    EXPECT_LE(shown.size(), HelpTopics::MaxTopicText + std::string_view(HelpTopics::CutNote).size() + 2);
    EXPECT_NE(shown.find(HelpTopics::CutNote), std::string::npos);
    EXPECT_TRUE(window.Scrolls());
}

// Help Contents lists the module's topics; a click on one shows its words, as a view's request does.
TEST(HelpTopicsTest, ContentsListsTheModulesTopicsAndAClickOnOneShowsIt) {
    HelpViewer::Reset();
    TestSession session;
    HelpTopicWindow window(MODULE_PATH);
    ASSERT_TRUE(HelpViewer::ShowHelp("Inlets.HLP", HELP_FINDER, 0));
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.Contents(),
              (std::vector<std::string>{"LC status", "Autosampler method", "Pump method"}));
    // The list takes the focus as the window becomes the active one; that chooses nothing.
    QApplication::setActiveWindow(window.ContentsList().window());
    window.ContentsList().setFocus();
    // Delivers the focus events before the check. A Qt list with no current item can make its
    // first one current on taking focus, so a change of current row must not count as a choice.
    QApplication::processEvents();
    EXPECT_EQ(window.Text(), HelpTopicWindow::ChooseNote);
    std::string error;
    const std::string path = HelpTopics::Locate("Inlets.HLP", MODULE_PATH);
    // Row 2 goes before row 0, so each click has to replace what the window showed before it.
    for (const auto& [row, number] : {std::pair{2, 114u}, std::pair{0, 27u}}) {
        SCOPED_TRACE(number);
        QListWidget& list = window.ContentsList();
        // An item view takes its mouse events on the viewport, and visualItemRect is in the
        // viewport's coordinates.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        const std::optional<HelpTopic> topic = HelpTopics::Read(path, number, error);
        ASSERT_TRUE(topic) << error;
        EXPECT_EQ(window.Title(), topic->title + " - Help");
        EXPECT_EQ(window.Text(), topic->text);
    }
    ASSERT_TRUE(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 101));
    // The last click left row 0 current, so the mark must have moved to row 1, where topic 101
    // stands.
    EXPECT_EQ(window.ContentsList().currentRow(), 1) << "the topic a view opened is marked in the list";
}

// Contents takes the text of a help file, not a path. Of the four headings here two count: the
// second 27 is a repeat and @x has no number.
TEST(HelpTopicsTest, TheContentsHoldEachTopicOnceAndNoMoreThanTheirLimit) {
    EXPECT_EQ(HelpTopics::Contents("; a comment\n@27 Status\ntext\n@27 Again\n@x Bad\n@101 Sampler\n").size(),
              2u);
    std::string many;
    // All 3000 numbers differ, so only the limit can shorten the list, not the rule against
    // repeats.
    for (int number = 0; number < 3000; ++number)
        many += "@" + std::to_string(number) + " Topic\n";
    EXPECT_EQ(HelpTopics::Contents(many).size(), HelpTopics::MaxContents);
}

// The bare name takes the module's folder, /usr/lib here, while a name that already has a folder
// ignores the module's path.
TEST(HelpTopicsTest, APathIsTakenAsGivenABareNameBesideTheModule) {
    EXPECT_EQ(HelpTopics::Locate("/opt/help/Other.HLP", "/usr/lib/libCorvanMirel.so"), "/opt/help/Other.HLP");
    EXPECT_EQ(HelpTopics::Locate("Inlets.HLP", "/usr/lib/libCorvanMirel.so"), "/usr/lib/Inlets.HLP");
}

} // namespace
