// The publisher's parts: its settings in the host's settings file, the snapshot of a record, the
// events between snapshots, the bounded event queue and the JSON it sends.

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/publisher/EventQueue.h"
#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/publisher/PublisherSettings.h"
#include "apps/orvantis/publisher/StatusMessages.h"
#include "host/inlet/InstrumentRecordLayout.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

using EventKind = InstrumentEvent::Kind;

class PublisherSettingsTest : public ::testing::Test {
protected:
    // Writes the same path on each call, so a later call in a test replaces the earlier settings.
    // The mode is set after the writing and so does not depend on the umask. The default 0600 lets
    // a password stand in the file.
    std::string Settings(const std::string& broker, mode_t mode = 0600) {
        const std::string path = m_folder.File("orvantis.ini");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Load reads it. The other section in front makes Load find its keys under
        // their own heading.
        std::ofstream(path) << "[Host]\nVialRange = 1-96\n[Broker]\n" << broker;
        ::chmod(path.c_str(), mode);
        return path;
    }
    TemporaryFolder m_folder;
};

TEST_F(PublisherSettingsTest, WithoutABrokerAddressThereIsNoPublisher) {
    EXPECT_EQ(PublisherSettings::Load(m_folder.File("missing.ini")).outcome, PublisherSettings::Outcome::Off);
    // A port without an address is not an error: the outcome is Off, not Refused, so a host
    // without a broker simply does not publish.
    EXPECT_EQ(PublisherSettings::Load(Settings("Port = 1883\n")).outcome, PublisherSettings::Outcome::Off);
    EXPECT_EQ(PublisherSettings::Load("").outcome, PublisherSettings::Outcome::Off);
}

TEST_F(PublisherSettingsTest, AFullSettingTakesEveryValue) {
    const PublisherSettings::Loaded loaded = PublisherSettings::Load(
        Settings("Address = broker.lab\nPort = 8883\nTopicPrefix = site/lab2\nInstrument = LC-3\nUser = lc3\n"
                 "Password = \"pa ss\"\n"));
    ASSERT_EQ(loaded.outcome, PublisherSettings::Outcome::On) << loaded.reason;
    EXPECT_EQ(loaded.options.broker.address, "broker.lab");
    EXPECT_EQ(loaded.options.broker.port, 8883);
    EXPECT_EQ(loaded.options.prefix, "site/lab2");
    EXPECT_EQ(loaded.options.instrument, "LC-3");
    EXPECT_EQ(loaded.options.broker.user, "lc3");
    // The quotes are taken off and the blank between them stays.
    EXPECT_EQ(loaded.options.broker.password, "pa ss");
}

TEST_F(PublisherSettingsTest, DefaultsAreThePrefixAndTheMachineName) {
    const PublisherSettings::Loaded loaded = PublisherSettings::Load(Settings("Address = 127.0.0.1\n"));
    ASSERT_EQ(loaded.outcome, PublisherSettings::Outcome::On) << loaded.reason;
    EXPECT_EQ(loaded.options.prefix, PublisherSettings::DefaultPrefix);
    EXPECT_EQ(loaded.options.broker.port, BrokerSettings::DefaultPort);
    // The machine's name differs from one computer to the next, so the test can ask for no more
    // than a name.
    EXPECT_FALSE(loaded.options.instrument.empty());
}

TEST_F(PublisherSettingsTest, APasswordFileIsReadWhenOnlyItsOwnerMayReadIt) {
    const std::string secret = m_folder.File("broker.pw");
    // The newline that ends the file must not become part of the password.
    std::ofstream(secret) << "fromfile\n";
    ::chmod(secret.c_str(), 0600);
    // The settings file itself may be readable by all here, since it names the password's file and
    // holds no password. The same mode 0644 is refused below when the password stands in the
    // settings.
    const PublisherSettings::Loaded loaded =
        PublisherSettings::Load(Settings("Address = b\nUser = u\nPasswordFile = " + secret + "\n", 0644));
    ASSERT_EQ(loaded.outcome, PublisherSettings::Outcome::On) << loaded.reason;
    EXPECT_EQ(loaded.options.broker.password, "fromfile");
}

TEST_F(PublisherSettingsTest, RefusalsSayWhyAndNeverShowThePassword) {
    const std::string openSecret = m_folder.File("open.pw");
    std::ofstream(openSecret) << "hunter2\n";
    ::chmod(openSecret.c_str(), 0644);
    struct Case {
        std::string broker;
        mode_t mode;
        // A piece of text the reason must contain, which shows that the refusal came from the
        // intended rule and not from another one.
        const char* because;
    };
    // The list can be deduced because every element is written out as a Case. Just the first case
    // has mode 0644; the others use 0600, so the file's mode cannot be what refuses them.
    for (const Case& c : {
             Case{"Address = b\nUser = u\nPassword = hunter2\n", 0644, "0600"},
             Case{"Address = b\nUser = u\nPasswordFile = " + openSecret + "\n", 0600, "open.pw"},
             Case{"Address = b\nUser = u\nPassword = hunter2\nPasswordFile = x\n", 0600, "not both"},
             Case{"Address = b\nPassword = hunter2\n", 0600, "user name"},
             Case{"Address = b\nPort = 18x3\n", 0600, "Port"},
             Case{"Address = b\nPort = 70000\n", 0600, "70000"},
             Case{"Address = b\nTopicPrefix = lab/#\n", 0600, "TopicPrefix"},
             Case{"Address = b\nInstrument = LC/1\n", 0600, "Instrument"},
             Case{"Address = b\nCaFile = /nonexistent/ca.pem\n", 0600, "CA file"},
         }) {
        const PublisherSettings::Loaded loaded = PublisherSettings::Load(Settings(c.broker, c.mode));
        EXPECT_EQ(loaded.outcome, PublisherSettings::Outcome::Refused) << c.broker;
        EXPECT_NE(loaded.reason.find(c.because), std::string::npos) << loaded.reason;
        // Checked for every case, also those without a password in them. The password file holds
        // the same word, so a reason quoting that file's content would be caught too.
        EXPECT_EQ(loaded.reason.find("hunter2"), std::string::npos) << loaded.reason;
    }
}

// Running and faulted at once, so one state serves the checks of both. It sets no not-ready text;
// the status test adds that itself.
LcState RunningState() {
    LcState state;
    state.pumpOn = true;
    state.running = true;
    state.runMinutes = 3.25f;
    state.flow = 0.2f;
    state.percentA = 60.0f;
    state.percentB = 40.0f;
    state.pressure = 1520.0f;
    state.columnTemperature = 40.0f;
    state.injectorValve = 2;
    state.divertValve = 1;
    state.error = 2;
    state.errorText = "Leak detected";
    state.statusText = "Running";
    return state;
}

TEST(InstrumentSnapshotTest, TheRecordTheKernelSendsIsReadBackFieldByField) {
    // The kernel's writer and the publisher's reader are checked against each other: a field that
    // one of them places elsewhere comes back with another value.
    const auto snapshot = InstrumentSnapshot::FromRecord(KernelStatusRecords::Instrument(RunningState()));
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->running);
    EXPECT_TRUE(snapshot->pumpOn);
    EXPECT_FLOAT_EQ(snapshot->runMinutes, 3.25f);
    EXPECT_FLOAT_EQ(snapshot->flow, 0.2f);
    EXPECT_FLOAT_EQ(snapshot->percentB, 40.0f);
    EXPECT_FLOAT_EQ(snapshot->pressure, 1520.0f);
    EXPECT_FLOAT_EQ(snapshot->columnTemperature, 40.0f);
    EXPECT_EQ(snapshot->injectorValve, 2);
    EXPECT_EQ(snapshot->error.word, 2);
    EXPECT_EQ(snapshot->error.text, "Leak detected");
    EXPECT_EQ(snapshot->statusText, "Running");
    EXPECT_TRUE(snapshot->Faulted());
}

TEST(InstrumentSnapshotTest, AShortBlockGivesNothingAndAnUnterminatedTextStopsAtItsField) {
    KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(LcState{});
    // One byte short of the layout's size is enough to be refused; no partly filled snapshot comes
    // back.
    EXPECT_FALSE(InstrumentSnapshot::FromRecord(std::span(record).first(InstrumentRecordLayout::Size - 1)));
    // Fills the 512 bytes of the status text and leaves no terminator. The reader must stop at 511
    // characters and not run on into what follows the field.
    std::fill(record.begin() + 1044, record.begin() + 1044 + 512, std::uint8_t{'x'});
    const auto snapshot = InstrumentSnapshot::FromRecord(record);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->statusText, std::string(511, 'x'));
}

// In these tests error word 1 means no error and 2 an error, whose text then tells a fault from a
// lost connection.
InstrumentSnapshot State(bool run, int error, std::string text = {}) {
    InstrumentSnapshot snapshot;
    snapshot.running = run;
    snapshot.error = {error, std::move(text)};
    return snapshot;
}

InstrumentSnapshot PostRun() {
    InstrumentSnapshot snapshot = State(false, 1);
    snapshot.postRunning = true;
    return snapshot;
}

// Uses the same words as the error, 2 for raised, but in the not-ready state; the error stays at
// 1, so no fault event may come of it.
InstrumentSnapshot NotReady(std::string text) {
    InstrumentSnapshot snapshot = State(false, 1);
    snapshot.notReady = {2, std::move(text)};
    return snapshot;
}

struct EventCase {
    const char* name;
    std::vector<InstrumentSnapshot> snapshots;
    std::vector<InstrumentEvent> expected;
};

class InstrumentEventsTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(InstrumentEventsTest, ChangesBecomeEvents) {
    // One object takes the whole sequence because each event comes from comparing a snapshot with
    // what went before. A new one for each case keeps cases apart.
    InstrumentEvents events;
    std::vector<InstrumentEvent> seen;
    for (const InstrumentSnapshot& snapshot : GetParam().snapshots)
        for (InstrumentEvent& event : events.Changes(snapshot))
            seen.push_back(std::move(event));
    EXPECT_EQ(seen, GetParam().expected);
}

// Comes with error word 2 like any fault; the text is what makes it a loss of communication.
const char* const kComm = "Communication Error: no answer";

// The first snapshot is compared with an idle, faultless state, so a leak or a run already there
// is told. A run that passes through post-run has ended, one that goes straight to idle was
// stopped, and one found gone after a loss was aborted, with the loss as its cause. While
// communication is lost, the snapshot's idle run and missing leak are not believed: the loss is
// told, and the comparison with the state before it follows once communication is back. That is
// why the return comes first and a cleared fault or aborted run after it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InstrumentEventsTest,
    ::testing::Values(EventCase{"Quiet", {State(false, 1), State(false, 1)}, {}},
                      EventCase{"LeakRaisedAndCleared",
                                {State(false, 1), State(false, 2, "Leak"), State(false, 2, "Leak"),
                                 State(false, 1)},
                                {{EventKind::FaultRaised, "Leak"}, {EventKind::FaultCleared, "Leak"}}},
                      EventCase{"AnotherFaultIsRaisedInItsTurn",
                                {State(false, 2, "Leak"), State(false, 2, "Overpressure")},
                                {{EventKind::FaultRaised, "Leak"}, {EventKind::FaultRaised, "Overpressure"}}},
                      EventCase{"RunStartedAndEnded",
                                {State(false, 1), State(true, 1), State(true, 1), PostRun(), State(false, 1)},
                                {{EventKind::RunStarted, ""}, {EventKind::RunEnded, ""}}},
                      EventCase{"ARunEndedBeforeItsPostRunWasStopped",
                                {State(false, 1), State(true, 1), State(false, 1)},
                                {{EventKind::RunStarted, ""}, {EventKind::RunStopped, ""}}},
                      EventCase{"NotReadyRaisedAndCleared",
                                {State(false, 1), NotReady("Column temperature"),
                                 NotReady("Column temperature"), State(false, 1)},
                                {{EventKind::NotReadyRaised, "Column temperature"},
                                 {EventKind::NotReadyCleared, "Column temperature"}}},
                      EventCase{"AFaultStandingThroughTheLossIsNeitherClearedNorRaisedAgain",
                                {State(false, 2, "Leak"), State(false, 2, kComm), State(false, 2, "Leak")},
                                {{EventKind::FaultRaised, "Leak"},
                                 {EventKind::CommunicationLost, kComm},
                                 {EventKind::CommunicationBack, ""}}},
                      EventCase{"AFaultGoneDuringTheLossClearsWhenCommunicationIsBack",
                                {State(false, 2, "Leak"), State(false, 2, kComm), State(false, 1)},
                                {{EventKind::FaultRaised, "Leak"},
                                 {EventKind::CommunicationLost, kComm},
                                 {EventKind::CommunicationBack, ""},
                                 {EventKind::FaultCleared, "Leak"}}},
                      EventCase{"ARunUnderWayAtStartIsTold", {State(true, 1)}, {{EventKind::RunStarted, ""}}},
                      EventCase{"CommunicationLostIsNoFaultAndEndsNoRun",
                                {State(true, 1), State(false, 2, kComm), State(true, 1)},
                                {{EventKind::RunStarted, ""},
                                 {EventKind::CommunicationLost, kComm},
                                 {EventKind::CommunicationBack, ""}}},
                      EventCase{"ARunThatEndedDuringTheLossIsAbortedWhenCommunicationIsBack",
                                {State(true, 1), State(false, 2, kComm), State(false, 1)},
                                {{EventKind::RunStarted, ""},
                                 {EventKind::CommunicationLost, kComm},
                                 {EventKind::CommunicationBack, ""},
                                 {EventKind::RunAborted, "", kComm}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventQueueTest, WhenFullTheOldestIsDroppedAndCounted) {
    // Five events go into three places: "a" and "b", sequences 1 and 2, are dropped. Numbering
    // goes on regardless, so "c" keeps its 3 and a receiver can see the gap.
    EventQueue queue(3);
    for (const char* text : {"a", "b", "c", "d", "e"})
        queue.Push({EventKind::FaultRaised, text}, "t");
    EXPECT_EQ(queue.Size(), 3u);
    EXPECT_EQ(queue.Dropped(), 2u);
    // Asking for more than the queue holds gives what there is.
    const std::vector<EventQueue::Entry> waiting = queue.Waiting(10);
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_EQ(waiting.front().event.text, "c");
    EXPECT_EQ(waiting.front().sequence, 3u);
}

TEST(EventQueueTest, AnEventLeavesOnlyWhenAcknowledgedAndGoesOutAgainAfterALoss) {
    EventQueue queue(10);
    queue.Push({EventKind::RunStarted, "1"}, "t");
    queue.Push({EventKind::RunEnded, "2"}, "t");
    queue.Push({EventKind::FaultRaised, "3"}, "t");
    std::vector<EventQueue::Entry> waiting = queue.Waiting(2);
    ASSERT_EQ(waiting.size(), 2u) << "at most two handed out at once";
    // Ties the event's sequence to the message id, 101, that its acknowledgement will carry, and
    // to the connection it went out on.
    queue.HandedOut(waiting[0].sequence, 101, queue.Generation());
    queue.HandedOut(waiting[1].sequence, 102, queue.Generation());
    // The third event has not been sent, yet nothing is given out: events under way count towards
    // the limit of two.
    EXPECT_TRUE(queue.Waiting(2).empty());
    queue.Acknowledged(101);
    EXPECT_EQ(queue.Size(), 2u);
    EXPECT_EQ(queue.Acknowledgements(), 1u);

    // Forgets the ids of the lost connection, so event 2, sent but not acknowledged, waits again
    // ahead of event 3, which was never sent.
    queue.ConnectionLost();
    waiting = queue.Waiting(10);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].event.text, "2") << "the unacknowledged one goes out again, first";
    // 102 belonged to event 2 before the loss. Were it still honoured, the event would leave the
    // queue while waiting to be sent again.
    queue.Acknowledged(102);
    EXPECT_EQ(queue.Size(), 2u) << "an acknowledgement from the lost connection removes nothing now";
}

TEST(EventQueueTest, AnAcknowledgementBeforeTheHandOverIsKeptAndAHandOverOnALostConnectionWaitsAgain) {
    EventQueue queue(10);
    queue.Push({EventKind::RunStarted, "1"}, "t");
    queue.Push({EventKind::RunEnded, "2"}, "t");
    // Taken before the connection is lost, so that the second hand-over below carries an outdated
    // generation.
    const std::uint64_t generation = queue.Generation();
    // No event has id 7 yet. The queue remembers the id, and the hand-over that names it removes
    // event 1 at once; if it were forgotten, the event would wait for an acknowledgement that had
    // already come.
    queue.Acknowledged(7);
    queue.HandedOut(1, 7, generation);
    EXPECT_EQ(queue.Size(), 1u);
    queue.ConnectionLost();
    // The outdated generation keeps event 2 from being marked as under way. Marked, it would wait
    // for an answer that the lost connection cannot bring.
    queue.HandedOut(2, 8, generation);
    EXPECT_EQ(queue.Waiting(10).size(), 1u) << "handed to a connection that had gone";
}

TEST(StatusMessagesTest, TheStatusCarriesEveryValueWithItsUnit) {
    auto snapshot = InstrumentSnapshot::FromRecord(KernelStatusRecords::Instrument(RunningState()));
    ASSERT_TRUE(snapshot);
    snapshot->notReady = {2, "Column temperature"};
    // Parse throws on text that is not valid JSON, so reaching the checks already proves the form.
    const auto json =
        nlohmann::json::parse(StatusMessages::Status(*snapshot, "LC-1", "2026-12-25T06:00:00.000Z", 4));
    EXPECT_EQ(json["format"], 1);
    EXPECT_EQ(json["instrument"], "LC-1");
    EXPECT_EQ(json["run"]["running"], true);
    // Compared as floats because the record holds floats: 0.2f widened to double is not the double
    // 0.2.
    EXPECT_FLOAT_EQ(json["run"]["minutes"].get<float>(), 3.25f);
    EXPECT_FLOAT_EQ(json["pump"]["pressurePsi"].get<float>(), 1520.0f);
    EXPECT_FLOAT_EQ(json["pump"]["flowMlPerMin"].get<float>(), 0.2f);
    EXPECT_FLOAT_EQ(json["composition"]["B"].get<float>(), 40.0f);
    EXPECT_FLOAT_EQ(json["temperatures"]["columnC"].get<float>(), 40.0f);
    // Valve positions go out as words: injector position 2 is "load" and divert position 1 is
    // "ms".
    EXPECT_EQ(json["valves"]["injector"], "load");
    EXPECT_EQ(json["valves"]["divert"], "ms");
    EXPECT_EQ(json["error"]["state"], 2);
    EXPECT_EQ(json["error"]["text"], "Leak detected");
    EXPECT_EQ(json["notReady"]["text"], "Column temperature");
    EXPECT_EQ(json["eventsDropped"], 4);
}

TEST(StatusMessagesTest, BadBytesAndValuesJsonCannotHoldStillMakeValidJson) {
    InstrumentSnapshot snapshot;
    // Neither byte can occur in UTF-8, which JSON text must be. The check below asks that the
    // field is still a string, not what stands in for the bytes.
    snapshot.statusText = "bad \xff\xfe byte";
    // JSON has no way to write NaN or infinity, so both values must arrive as null and not spoil
    // the message.
    snapshot.pressure = std::nanf("");
    snapshot.flow = INFINITY;
    const auto json = nlohmann::json::parse(StatusMessages::Status(snapshot, "LC-1", "t", 0));
    EXPECT_TRUE(json["pump"]["pressurePsi"].is_null());
    EXPECT_TRUE(json["pump"]["flowMlPerMin"].is_null());
    EXPECT_TRUE(json["statusText"].is_string());
}

TEST(StatusMessagesTest, AnEventNamesItsSessionSequenceAndKind) {
    // The sequence, the event and its time, in the order of the queue's entry.
    const EventQueue::Entry entry{
        12, {EventKind::CommunicationLost, "Communication Error"}, "2026-12-25T06:00:00.000Z"};
    const auto json = nlohmann::json::parse(StatusMessages::Event(entry, "LC-2", "s1", 3));
    EXPECT_EQ(json["event"], "communication.lost");
    EXPECT_EQ(json["sequence"], 12);
    EXPECT_EQ(json["session"], "s1");
    EXPECT_EQ(json["text"], "Communication Error");
    EXPECT_EQ(json["eventsDropped"], 3);
    // 1767225600 seconds are 20454 whole days after the start of 1970, which is midnight on the
    // first day of 2026 in UTC; the remaining 123 ms become the three decimals.
    EXPECT_EQ(
        StatusMessages::Time(std::chrono::system_clock::time_point(std::chrono::milliseconds(1767225600123))),
        "2026-01-01T00:00:00.123Z");
}

} // namespace
