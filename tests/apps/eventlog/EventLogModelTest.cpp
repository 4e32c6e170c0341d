// The event log's entries as the instrument events make them: what each says, the faults that stand,
// the log read again by the next run from its file, and a file it cannot use told in the log itself.

#include "apps/orvantis/eventlog/EventLog.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Feeds instrument snapshots to the event log and checks the entries it makes and the faults it
// holds as standing. The log works by comparison: an entry appears when a state differs from the
// one before, so the order in which snapshots are offered decides the result. In the snapshots
// made here 2 is a state that stands and 1 one that is good. The fixture supplies the clock and a
// file path, and a log touches the file only once Keep is called.
InstrumentSnapshot Leak(const std::string& text) {
    InstrumentSnapshot snapshot;
    snapshot.error = {2, text};
    return snapshot;
}

// The state is 2 as for a leak; the text's opening words are what make the log treat it as lost
// communication.
InstrumentSnapshot Lost(const std::string& text) {
    InstrumentSnapshot snapshot;
    snapshot.error = {2, "Communication Error: " + text};
    return snapshot;
}

// Both states are set, since clearing only the error would leave the not-ready side unsaid.
InstrumentSnapshot Good() {
    InstrumentSnapshot snapshot;
    snapshot.error = {1, {}};
    snapshot.notReady = {1, {}};
    return snapshot;
}

class EventLogModelTest : public ::testing::Test {
protected:
    std::vector<EventLogEntry> Entries(const EventLog& log) const {
        return {log.Entries().begin(), log.Entries().end()};
    }
    std::int64_t now = 1000;
    // The clock reads the member at each call, so a test moves time on by assigning to now, even
    // after the log is built.
    EventLog::Clock clock = [this] { return now; };
    TemporaryFolder folder;
    std::string path = folder.File("events.sqlite3");
};

TEST_F(EventLogModelTest, AFaultStandsUntilItClearsThroughALossOfCommunication) {
    EventLog log(clock);
    log.Offer(Good());
    log.Offer(Leak("Leak detected at the pump head"));
    EXPECT_EQ(log.StandingFaults(), std::vector<std::string>{"Leak detected at the pump head"});
    now = 2000;
    log.Offer(Lost("the LC does not answer"));
    // While communication is lost nothing is known of the leak, so it goes on standing beneath the
    // loss.
    EXPECT_EQ(log.StandingFaults(), (std::vector<std::string>{"Communication Error: the LC does not answer",
                                                              "Leak detected at the pump head"}));
    now = 3000;
    log.Offer(Good());
    EXPECT_TRUE(log.StandingFaults().empty());
    // The good snapshot at 3000 ends both, with communication back told before the fault cleared.
    // The leak is not told a second time.
    EXPECT_EQ(Entries(log), (std::vector<EventLogEntry>{
                                {1000, "Fault", "Leak detected at the pump head"},
                                {2000, "Communication lost", "Communication Error: the LC does not answer"},
                                {3000, "Communication back", ""},
                                {3000, "Fault cleared", "Leak detected at the pump head"},
                            }));
}

TEST_F(EventLogModelTest, NotReadyStandsBesideAFaultAndEachIsToldWhenItGoes) {
    EventLog log(clock);
    InstrumentSnapshot both = Leak("Leak detected at the pump head");
    both.notReady = {2, "Column temperature not within range"};
    log.Offer(both);
    EXPECT_EQ(log.StandingFaults(),
              (std::vector<std::string>{"Leak detected at the pump head",
                                        "Not ready: Column temperature not within range"}));
    // Only the error turns good in this copy, so the log must tell the fault's end and leave the
    // not-ready state standing.
    InstrumentSnapshot notReadyOnly = both;
    notReadyOnly.error = {1, {}};
    log.Offer(notReadyOnly);
    EXPECT_EQ(log.StandingFaults(),
              std::vector<std::string>{"Not ready: Column temperature not within range"});
    log.Offer(Good());
    EXPECT_TRUE(log.StandingFaults().empty());
    EXPECT_EQ(Entries(log), (std::vector<EventLogEntry>{
                                {1000, "Fault", "Leak detected at the pump head"},
                                {1000, "Not ready", "Column temperature not within range"},
                                {1000, "Fault cleared", "Leak detected at the pump head"},
                                {1000, "Ready", "Column temperature not within range"},
                            }));
}

TEST_F(EventLogModelTest, TheNextRunReadsWhatThisOneKeptBeforeWhatItSees) {
    {
        // The block destroys the first log before the second opens the same file, as between two
        // runs.
        EventLog first(clock);
        first.Keep(path);
        first.Offer(Leak("Leak detected at the pump head"));
    }
    now = 5000;
    EventLog second(clock);
    // Offered before Keep and making no entry: a good state at the start is nothing to tell. The
    // entry read from the file therefore comes first, and the earlier run's leak is not reported
    // as cleared.
    second.Offer(Good());
    second.Keep(path);
    second.Offer(Leak("Overpressure"));
    EXPECT_EQ(Entries(second), (std::vector<EventLogEntry>{{1000, "Fault", "Leak detected at the pump head"},
                                                           {5000, "Fault", "Overpressure"}}));
}

TEST_F(EventLogModelTest, AFileItCannotUseIsToldInTheLogWhichGoesOnForThisRun) {
    std::ofstream(path) << "not a database at all, but long enough to be taken for one by nobody";
    EventLog log(clock);
    log.Keep(path);
    log.Offer(Leak("Leak detected at the pump head"));
    const std::vector<EventLogEntry> entries = Entries(log);
    // The first entry reports the unusable file and the second is the leak, so events are still
    // taken in memory for this run.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, EventLog::StoreKind);
    EXPECT_NE(entries[0].text.find(path), std::string::npos) << entries[0].text;
    EXPECT_NE(entries[0].text.find("is not a database; the events of this run are not kept"),
              std::string::npos)
        << entries[0].text;
    EXPECT_EQ(entries[1], (EventLogEntry{1000, "Fault", "Leak detected at the pump head"}));
}

} // namespace
