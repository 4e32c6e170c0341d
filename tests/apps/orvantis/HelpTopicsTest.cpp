// The module's help file as the host reads it: installed beside the module with the topics its
// views open, and a file that is not what it should be refused rather than trusted.

#include "apps/orvantis/HelpTopics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The installed help file is read for the topics the views open, and small files written by the
// tests cover the format and its refusals. A file's place is worked out first with Locate, and
// Read then returns one topic by number or an empty result with an error text. A topic begins at a
// line with @, its number and a title, and runs to the next such line. The table of cases holds
// most of the format's rules.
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
        // An @ opens a heading, so finding one in the text means that reading went past the
        // topic's end.
        EXPECT_EQ(topic->text.find('@'), std::string::npos) << "no other topic runs into it";
    }
}

class HelpFileTest : public ::testing::Test {
protected:
    // Replaces the test's one help file and returns its path. The stream is closed by the end of
    // its statement, so the content is complete when it is read.
    std::string Write(const std::string& content) const {
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    ~HelpFileTest() override { fs::remove_all(folder); }

    // The process id keeps test programs running side by side apart. This member must stay before
    // path, whose initializer creates the folder before naming the file in it.
    fs::path folder = fs::temp_directory_path() / ("help-" + std::to_string(::getpid()));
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

// The plain fixture is already a Test, so the parameter comes in through the interface;
// TestWithParam would bring in a second Test base.
class HelpFileReadTest : public HelpFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HelpFileReadTest, FindsTheTopicByItsHeadingOnly) {
    const ReadCase& row = GetParam();
    std::string error;
    const std::optional<HelpTopic> topic = HelpTopics::Read(Write(row.content), row.number, error);
    if (row.title.empty()) {
        EXPECT_FALSE(topic.has_value());
        // A topic that is not found must also say why, so an empty result without a reason fails.
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(topic.has_value()) << error;
    EXPECT_EQ(topic->title, row.title);
    EXPECT_EQ(topic->text, row.text);
}

// Comment lines, carriage returns and the blank line before the next heading are left out of the
// text. 18446744073709551643 is 2^64 + 27, so a 64-bit number that wrapped round would wrongly
// match topic 27. In the same way, 27x and -27 must not pass for 27.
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
    std::string error;
    // A folder exists and can even be opened on Linux, so a check for existence alone would let it
    // through.
    EXPECT_FALSE(HelpTopics::Read(folder.string(), 27, error));
    EXPECT_NE(error.find("no help file"), std::string::npos);
    EXPECT_FALSE(HelpTopics::Read((folder / "absent").string(), 27, error));
    // The heading is a good one for topic 27 and adds 11 bytes to MaxFileSize, so size alone is
    // the reason for the refusal.
    Write("@27 Status\n" + std::string(HelpTopics::MaxFileSize, 'x'));
    EXPECT_FALSE(HelpTopics::Read(path.string(), 27, error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(HelpTopicsTest, APathIsTakenAsGivenABareNameBesideTheModule) {
    // A name with a folder in it is returned unchanged, while a bare name takes the module's
    // folder: /usr/lib/libCorvanMirel.so gives /usr/lib/Inlets.HLP. The test creates none of these
    // files.
    EXPECT_EQ(HelpTopics::Locate("/opt/help/Other.HLP", "/usr/lib/libCorvanMirel.so"), "/opt/help/Other.HLP");
    EXPECT_EQ(HelpTopics::Locate("Inlets.HLP", "/usr/lib/libCorvanMirel.so"), "/usr/lib/Inlets.HLP");
}

} // namespace
