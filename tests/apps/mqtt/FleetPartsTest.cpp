// The fleet view's parts: messages read with every value checked, rows with their stale marks and
// repeats counted once, and the text table.

#include "apps/fleet/FleetMessage.h"
#include "apps/fleet/FleetModel.h"
#include "apps/fleet/FleetOptions.h"
#include "apps/fleet/FleetTable.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using TopicKind = TopicNames::Kind;

// The tests below rely on the exact numbers here: 3.25 and 1520.5 have exact binary forms, so they
// survive the trip through text unchanged. Error state 1 together with a running run is what gives
// the row its Running lamp.
const std::string kStatusMessage = R"({"format":1,"instrument":"LC-1","run":{"running":true,"minutes":3.25},)"
                                   R"("pump":{"pressurePsi":1520.5},"error":{"state":1,"text":""},)"
                                   R"("notReady":{"state":1,"text":""},"statusText":"Running"})";

struct BadCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold just
    // letters, digits and underscores.
    const char* name;
    TopicKind kind;
    std::string payload;
};

class FleetMessageRefusalTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(FleetMessageRefusalTest, IsRefusedWithAReason) {
    // Starts empty for each case, so a text found in it afterwards was put there by Parse.
    std::string reason;
    EXPECT_FALSE(FleetMessage::Parse(GetParam().kind, GetParam().payload, reason));
    EXPECT_FALSE(reason.empty());
}

// Each payload breaks one rule. The truncated one keeps 40 characters and so ends right after the
// quote that opens "running". 1e300 is valid JSON and a finite double, refused for its size as a
// pressure; 1.5 is refused because a state is a whole number. The too large text is MaxPayload
// long by itself, so the message around it takes it over the limit. The nested one has balanced
// brackets, 20000 deep. The byte 0xff cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Messages, FleetMessageRefusalTest,
    ::testing::Values(
        BadCase{"Empty", TopicKind::Status, ""}, BadCase{"NotJson", TopicKind::Status, "pressure=12"},
        BadCase{"Truncated", TopicKind::Status, kStatusMessage.substr(0, 40)},
        BadCase{"AnArray", TopicKind::Status, "[1,2]"}, BadCase{"AText", TopicKind::Status, "\"status\""},
        BadCase{"NoFormat", TopicKind::Status, R"({"run":{}})"},
        BadCase{"AnotherFormat", TopicKind::Status, R"({"format":2})"},
        BadCase{"FormatAsText", TopicKind::Status, R"({"format":"1"})"},
        BadCase{"RunNotAnObject", TopicKind::Status, R"({"format":1,"run":[true]})"},
        BadCase{"RunningAsText", TopicKind::Status, R"({"format":1,"run":{"running":"yes"}})"},
        BadCase{"PressureAsText", TopicKind::Status, R"({"format":1,"pump":{"pressurePsi":"1500"}})"},
        BadCase{"PressureHuge", TopicKind::Status, R"({"format":1,"pump":{"pressurePsi":1e300}})"},
        BadCase{"ErrorStateOutOfRange", TopicKind::Status, R"({"format":1,"error":{"state":7}})"},
        BadCase{"ErrorStateAReal", TopicKind::Status, R"({"format":1,"error":{"state":1.5}})"},
        BadCase{"ErrorTextANumber", TopicKind::Status, R"({"format":1,"error":{"state":2,"text":5}})"},
        BadCase{"TooLarge", TopicKind::Status,
                R"({"format":1,"statusText":")" + std::string(FleetMessage::MaxPayload, 'x') + "\"}"},
        BadCase{"DeeplyNested", TopicKind::Status, std::string(20000, '[') + std::string(20000, ']')},
        BadCase{"EventWithoutSequence", TopicKind::Event, R"({"format":1,"event":"fault.raised"})"},
        BadCase{"EventNegativeSequence", TopicKind::Event,
                R"({"format":1,"sequence":-1,"event":"run.ended"})"},
        BadCase{"EventWithoutName", TopicKind::Event, R"({"format":1,"sequence":1})"},
        BadCase{"OnlineAsNumber", TopicKind::Online, R"({"format":1,"online":1})"},
        BadCase{"InvalidUtf8", TopicKind::Status, "{\"format\":1,\"statusText\":\"\xff\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FleetMessageTest, AStatusGivesItsValuesAndLongTextsAreCut) {
    std::string reason;
    const auto parsed = FleetMessage::Parse(TopicKind::Status, kStatusMessage, reason);
    // An assertion that ends the test here, since the lines below dereference the result.
    ASSERT_TRUE(parsed) << reason;
    const FleetStatus& status = std::get<FleetStatus>(*parsed);
    EXPECT_TRUE(status.inRun);
    EXPECT_DOUBLE_EQ(*status.runMinutes, 3.25);
    EXPECT_DOUBLE_EQ(*status.pressurePsi, 1520.5);
    EXPECT_EQ(status.errorState, 1);
    // 2000 characters must stay above MaxText and the whole message below MaxPayload: a text that
    // is too long is cut, while a payload that is too long is refused.
    const std::string longText = R"({"format":1,"statusText":")" + std::string(2000, 'y') + "\"}";
    const auto cut = FleetMessage::Parse(TopicKind::Status, longText, reason);
    ASSERT_TRUE(cut) << reason;
    EXPECT_EQ(std::get<FleetStatus>(*cut).statusText.size(), FleetMessage::MaxText);
    EXPECT_FALSE(std::get<FleetStatus>(*cut).pressurePsi) << "a value not given is not made up";
}

class FleetModelTest : public ::testing::Test {
protected:
    // Time is handed to the model as an argument, so a test moves through seconds without
    // sleeping.
    FleetModel::Clock::time_point At(std::chrono::milliseconds offset) const { return m_start + offset; }
    std::vector<FleetModel::Row> Rows(std::chrono::milliseconds at) const { return m_model.Rows(At(at)); }
    // Joins the JSON by hand and escapes nothing, so name, text and session must hold no quotes or
    // backslashes.
    static std::string Event(std::uint64_t sequence, const char* name, const char* text,
                             const char* session = "s") {
        return std::string(R"({"format":1,"session":")") + session + R"(","sequence":)" +
               std::to_string(sequence) + R"(,"event":")" + name + R"(","text":")" + text + "\"}";
    }

    // The stale time of 5000 ms sets the boundary that the first test probes at 4999 ms and 5000
    // ms.
    FleetModel m_model{"corvan/lab", 5000ms};
    FleetModel::Clock::time_point m_start = FleetModel::Clock::now();
};

TEST_F(FleetModelTest, ALiveStatusIsFreshUntilTheInstrumentIsSilentForTheStaleTime) {
    ASSERT_TRUE(m_model.Take("corvan/lab/LC-1/status", kStatusMessage, false, At(0ms)));
    ASSERT_EQ(Rows(0ms).size(), 1u);
    // No message comes between the two looks; the age alone decides. At 4999 ms the row is still
    // fresh, and an age equal to the stale time already counts as stale.
    const FleetModel::Row row = Rows(4999ms).front();
    EXPECT_EQ(row.instrument, "LC-1");
    EXPECT_EQ(row.lamp, FleetModel::Lamp::Running);
    EXPECT_DOUBLE_EQ(*row.pressurePsi, 1520.5);
    EXPECT_FALSE(row.stale);
    EXPECT_TRUE(Rows(5000ms).front().stale);
}

TEST_F(FleetModelTest, ARetainedCopyIsNoSignOfLifeAndALeavingInstrumentIsStaleAtOnce) {
    // The third argument marks a retained message. The broker may have kept it for long, so it
    // fills the row but does not make the instrument live.
    m_model.Take("corvan/lab/LC-1/status", kStatusMessage, true, At(0ms));
    EXPECT_TRUE(Rows(0ms).front().stale);
    m_model.Take("corvan/lab/LC-1/status", kStatusMessage, false, At(100ms));
    EXPECT_FALSE(Rows(200ms).front().stale);
    // The last live status is 300 ms old at the check, far below 5000 ms, so the staleness comes
    // from the offline message. It takes effect although it is itself a retained copy.
    m_model.Take("corvan/lab/LC-1/online", R"({"format":1,"online":false})", true, At(300ms));
    EXPECT_TRUE(Rows(400ms).front().stale);
}

TEST_F(FleetModelTest, AnEventToldTwiceCountsOnceAndTheLastFaultStays) {
    // The second round repeats sequences 1 and 2 of the same session, as a broker may when it
    // delivers at least once.
    for (int i = 0; i < 2; ++i) {
        m_model.Take("corvan/lab/LC-2/event", Event(1, "fault.raised", "Leak detected"), false, At(0ms));
        m_model.Take("corvan/lab/LC-2/event", Event(2, "fault.cleared", "Leak detected"), false, At(0ms));
    }
    // Sequence 1 again, but from another session: a repeat is known by session and sequence
    // together, so this one counts. Five messages thus leave three log lines.
    m_model.Take("corvan/lab/LC-2/event", Event(1, "run.started", "", "another-session"), false, At(0ms));
    EXPECT_EQ(m_model.EventLog(),
              (std::vector<std::string>{"LC-2 fault.raised Leak detected", "LC-2 fault.cleared Leak detected",
                                        "LC-2 run.started"}));
    // Neither the clearing nor the later run start wipes the text of the last fault.
    EXPECT_EQ(Rows(0ms).front().lastFault, "Leak detected");
}

TEST_F(FleetModelTest, AFaultAlreadyThereIsKnownFromTheStatus) {
    // No event is sent here, so the fault text can come from the status alone. The message also
    // shows that run and pump may be missing.
    const std::string faulted = R"({"format":1,"error":{"state":2,"text":"Leak detected"}})";
    m_model.Take("corvan/lab/LC-3/status", faulted, false, At(0ms));
    EXPECT_EQ(Rows(0ms).front().lamp, FleetModel::Lamp::Fault);
    EXPECT_EQ(Rows(0ms).front().lastFault, "Leak detected");
}

TEST_F(FleetModelTest, BadMessagesAndForeignTopicsAreCountedAndChangeNothing) {
    m_model.Take("corvan/lab/LC-1/status", kStatusMessage, false, At(0ms));
    // Three bad payloads on a good topic, then three bad topics with a good payload: a wildcard
    // character in the instrument's name, another prefix, and an unknown last level.
    for (const auto& [topic, payload] : std::vector<std::pair<std::string, std::string>>{
             {"corvan/lab/LC-1/status", "not json"},
             {"corvan/lab/LC-1/status", R"({"format":1,"run":{"minutes":"long"}})"},
             {"corvan/lab/LC-1/status", std::string(100000, '{')},
             {"corvan/lab/LC+1/status", kStatusMessage},
             {"elsewhere/LC-1/status", kStatusMessage},
             {"corvan/lab/LC-1/debug", kStatusMessage}})
        EXPECT_FALSE(m_model.Take(topic, payload, false, At(0ms))) << topic;
    EXPECT_EQ(m_model.Refused(), 6u);
    ASSERT_EQ(Rows(0ms).size(), 1u);
    // The second payload had a text for the minutes; it was refused whole, so the earlier 3.25
    // still stands.
    EXPECT_DOUBLE_EQ(*Rows(0ms).front().runMinutes, 3.25);
}

TEST_F(FleetModelTest, AFloodOfNamesStopsAtTheInstrumentLimit) {
    // Every name is new, so the first MaxInstruments get a row and the last 20 are refused and
    // counted.
    for (std::size_t i = 0; i < FleetModel::MaxInstruments + 20; ++i)
        m_model.Take("corvan/lab/LC-" + std::to_string(i) + "/status", kStatusMessage, false, At(0ms));
    EXPECT_EQ(Rows(0ms).size(), FleetModel::MaxInstruments);
    EXPECT_EQ(m_model.Refused(), 20u);
}

TEST(FleetTableTest, RowsAreAlignedAndControlCharactersCannotReachTheTerminal) {
    FleetModel::Row row;
    row.instrument = "LC-1";
    row.lamp = FleetModel::Lamp::Fault;
    row.runMinutes = 3.256;
    // The escape character and the newline each become one question mark; the "[2J" between them
    // stays as plain text.
    row.lastFault = "Leak\x1b[2J detected\n";
    row.stale = false;
    const std::string text = FleetTable::Format({row});
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("LC-1"), std::string::npos);
    EXPECT_NE(text.find("fault"), std::string::npos);
    EXPECT_NE(text.find("3.26"), std::string::npos);
    EXPECT_NE(text.find("Leak?[2J detected?"), std::string::npos) << text;
    // One newline ends the header and one ends the row. A third would mean that the newline in the
    // fault text had got through and split the row.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(FleetTableTest, EightBitControlsAndBrokenCharactersAreReplacedAndNamesPaddedByCharacters) {
    // A broken sequence gives one question mark for each byte, a whole control character one in
    // all. Some literals are split because a hex escape takes in every hex digit after it: the "2"
    // of "2J" and the "f" of "fung" would otherwise join the escape.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Leak \xc2\x9b"
         "2J",
         "Leak ?2J"}, // U+009B, the one-character ESC [
        {"Pr\xc3\xbc"
         "fung",
         "Pr\xc3\xbc"
         "fung"},                // a whole character stays
        {"cut \xc3", "cut ?"},   // a character cut short
        {"\xc0\xaf", "??"},      // an overlong slash
        {"\xed\xa0\x80", "???"}, // a surrogate
        {"del\x7f", "del?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FleetTable::Printable(c.text), c.shown) << c.text;

    FleetModel::Row plain;
    plain.instrument = "LC-Kuehler-1";
    FleetModel::Row accented = plain;
    // Both names are 12 bytes, but this one is 11 characters. Padding by bytes would start its
    // state one column early; padding by characters gives it one more blank, so its state begins
    // one byte later.
    accented.instrument = "LC-K\xc3\xbchler-1";
    const std::string text = FleetTable::Format({plain, accented});
    std::vector<std::string> lines;
    // Counts on a newline after the last line too: the position then reaches the end of the text
    // and the loop stops.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 3u);
    // Both names take their column's width in characters: the state begins in the same column.
    const std::size_t plainState = lines[1].find("unknown");
    const std::string before = lines[2].substr(0, lines[2].find("unknown"));
    EXPECT_EQ(before.size(), plainState + 1) << "one character of two bytes:\n" << text;
    EXPECT_EQ(lines[0].find("STATE"), plainState);
}

TEST(FleetOptionsTest, ValuesOutOfRangeAreUsageErrors) {
    // 0 and 65536 lie just outside the port range. "12ab" starts with a number but must be one as
    // a whole, and "nan" is a word that number parsers may accept. "#" is a topic wildcard,
    // "--host" lacks its value, and the last option does not exist.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--port", "0"},
                                               {"--port", "65536"},
                                               {"--port", "12ab"},
                                               {"--wait", "0"},
                                               {"--wait", "nan"},
                                               {"--stale", "-1"},
                                               {"--prefix", "lab/#"},
                                               {"--prefix", ""},
                                               {"--host"},
                                               {"--bogus", "1"}}) {
        std::string error;
        EXPECT_FALSE(FleetOptions::Parse(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // "--once" stands alone while the others take the next word as their value. A session name may
    // hold a dash, a dot and an underscore.
    const auto options = FleetOptions::Parse(
        {"--once", "--wait", "1.5", "--port", "18830", "--session", "desk-3.lab_1"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->once);
    EXPECT_DOUBLE_EQ(options->waitSeconds, 1.5);
    EXPECT_EQ(options->broker.port, 18830);
    EXPECT_EQ(options->sessionName, "desk-3.lab_1");
}

} // namespace
