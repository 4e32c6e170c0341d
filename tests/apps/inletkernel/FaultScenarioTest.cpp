/*
 * Checks how a fault scenario is read from text or from a file, and when its faults are active. A
 * text goes through Parse, which gives either a list of timed faults or nothing and an error;
 * ActiveAt then answers for one kind at one second. One bad line refuses the whole text, and the
 * error names that line. ReadFile adds its own checks of the file before the same line rules
 * apply, so the file tests work on a temporary folder made for each test. The parameterised cases
 * pair a bad line with a piece of the message expected for it.
 */
#include "apps/inletkernel/FaultScenario.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Kind = FaultScenario::Kind;

// Six lines give four faults, because the line starting with # and the empty line are skipped.
// Blanks before the time and after the text are dropped, as the notready line shows.
TEST(FaultScenarioTest, ReadsEveryKindWithDurationAndText) {
    std::string error;
    const auto scenario = FaultScenario::Parse("# faults of the night run\n"
                                               "\n"
                                               "30 leak for 20 Leak at the injector\n"
                                               "  45.5 notready Waiting for the column oven  \n"
                                               "60 commloss for 15\n"
                                               "90 slow for 5\n",
                                               error);
    ASSERT_TRUE(scenario) << error;
    ASSERT_EQ(scenario->Faults().size(), 4u);
    EXPECT_EQ(scenario->Faults()[0].kind, Kind::Leak);
    EXPECT_EQ(scenario->Faults()[0].forSeconds, 20.0);
    EXPECT_EQ(scenario->Faults()[0].text, "Leak at the injector");
    EXPECT_EQ(scenario->Faults()[1].atSeconds, 45.5);
    // A line without "for" is stored with a duration of 0. Writing "for 0" is refused further
    // down, so 0 can only mean that no duration was given.
    EXPECT_EQ(scenario->Faults()[1].forSeconds, 0.0);
    EXPECT_EQ(scenario->Faults()[1].text, "Waiting for the column oven");
    EXPECT_EQ(scenario->Faults()[2].kind, Kind::CommunicationLoss);
    EXPECT_EQ(scenario->Faults()[3].kind, Kind::SlowAnswer);
}

TEST(FaultScenarioTest, TabsSeparateTheFieldsAsSpacesDo) {
    std::string error;
    // The tab inside the text comes back as a single space and the one at the end is dropped, so a
    // tab is accepted although other control characters are refused.
    const auto scenario = FaultScenario::Parse("\t30\tleak\tfor\t20\tLeak at\tthe injector\t\n", error);
    ASSERT_TRUE(scenario) << error;
    ASSERT_EQ(scenario->Faults().size(), 1u);
    EXPECT_EQ(scenario->Faults()[0].atSeconds, 30.0);
    EXPECT_EQ(scenario->Faults()[0].kind, Kind::Leak);
    EXPECT_EQ(scenario->Faults()[0].forSeconds, 20.0);
    EXPECT_EQ(scenario->Faults()[0].text, "Leak at the injector") << "shown without a control character";
}

TEST(FaultScenarioTest, FaultIsActiveFromItsStartForItsDuration) {
    std::string error;
    const auto scenario = FaultScenario::Parse("10 leak for 5\n20 notready\n", error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->ActiveAt(Kind::Leak, 9.9), nullptr);
    EXPECT_NE(scenario->ActiveAt(Kind::Leak, 10.0), nullptr);
    EXPECT_NE(scenario->ActiveAt(Kind::Leak, 14.9), nullptr);
    EXPECT_EQ(scenario->ActiveAt(Kind::Leak, 15.0), nullptr);
    EXPECT_NE(scenario->ActiveAt(Kind::NotReady, 1e5), nullptr) << "without a duration it lasts";
    EXPECT_EQ(scenario->ActiveAt(Kind::CommunicationLoss, 12.0), nullptr);
}

// The name becomes the test's suffix, and the reason is only a part of the expected message, so
// the rest of its wording may change freely.
struct HostileLine {
    const char* name;
    std::string line;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileLine. Without it a failing case would be printed as raw bytes.
void PrintTo(const HostileLine& line, std::ostream* out) {
    *out << line.name;
}

class FaultScenarioHostileLineTest : public ::testing::TestWithParam<HostileLine> {};

TEST_P(FaultScenarioHostileLineTest, RefusesTheScenarioNamingTheLine) {
    std::string error;
    const auto scenario = FaultScenario::Parse("5 leak\n" + GetParam().line + "\n", error);
    EXPECT_FALSE(scenario);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// "nan" and "inf" are texts that strtod-style parsing accepts, and every ordered comparison with
// NaN is false, so a range check written as two rejections would let it through. The generated
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, FaultScenarioHostileLineTest,
    ::testing::Values(HostileLine{"WordForTime", "soon leak", "time in seconds"},
                      HostileLine{"NegativeTime", "-1 leak", "time in seconds"},
                      HostileLine{"TimeBeyondADay", "86401 leak", "time in seconds"},
                      HostileLine{"NotANumber", "nan leak", "time in seconds"},
                      HostileLine{"Infinity", "inf leak", "time in seconds"},
                      HostileLine{"TrailingJunkInTime", "5s leak", "time in seconds"},
                      HostileLine{"UnknownKind", "5 fire", "fault kind"},
                      HostileLine{"MissingKind", "5", "fault kind"},
                      HostileLine{"ForWithoutDuration", "5 leak for", "duration"},
                      HostileLine{"ZeroDuration", "5 leak for 0", "duration"},
                      HostileLine{"WordDuration", "5 leak for ever", "duration"},
                      HostileLine{"ControlCharacter", std::string("5 leak Leak\x1b[2J"), "printable"},
                      HostileLine{"EightBitText", "5 leak Le\xc3\xa4k", "printable"},
                      HostileLine{"LongText", "5 leak " + std::string(201, 'x'), "longer than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaultScenarioTest, MoreFaultsThanAllowedRefuseTheScenario) {
    std::string text;
    // The <= makes MaxFaults + 1 lines. Each is valid by itself, so only the count can be the
    // cause of the refusal.
    for (std::size_t index = 0; index <= FaultScenario::MaxFaults; ++index)
        text += "1 leak\n";
    std::string error;
    EXPECT_FALSE(FaultScenario::Parse(text, error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

class FaultScenarioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters in place, so it needs a writable
        // string, and the folder's path can be taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "scenario-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(FaultScenarioFileTest, ReadsARegularFile) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before ReadFile opens it.
    std::ofstream(folder / "night.txt") << "30 leak\n";
    std::string error;
    const auto scenario = FaultScenario::ReadFile((folder / "night.txt").string(), error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->Faults().size(), 1u);
}

TEST_F(FaultScenarioFileTest, RefusesWhatIsNoRegularFileOrTooBig) {
    const std::filesystem::path fifo = folder / "fifo";
    // Nobody writes to this fifo. A plain blocking open for reading would wait for a writer, so a
    // reader without a check on the file type would hang here instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit, and made of # characters, which the line rules would skip as a
    // comment. The size alone can refuse it.
    std::ofstream(folder / "big.txt") << std::string(FaultScenario::MaxFileSize + 1, '#');
    for (const std::filesystem::path& path : {folder, fifo, folder / "big.txt", folder / "missing.txt"}) {
        std::string error;
        EXPECT_FALSE(FaultScenario::ReadFile(path.string(), error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

TEST_F(FaultScenarioFileTest, BadLineNamesTheFile) {
    std::ofstream(folder / "bad.txt") << "30 leak\nlater notready\n";
    std::string error;
    EXPECT_FALSE(FaultScenario::ReadFile((folder / "bad.txt").string(), error));
    // The file's name is put in front of the line message that Parse gives, so someone with
    // several scenarios knows which one to open.
    EXPECT_NE(error.find("bad.txt, line 2"), std::string::npos) << error;
}

} // namespace
