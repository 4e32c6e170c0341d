// Two instruments publishing to a real mosquitto and the fleet view reading them: both appear with
// their values, a leak shows within two seconds, a broker restart loses no event, and a broker that
// never answers holds nothing up. Every wait has a bound.

#include "SimulatedInstrument.h"
#include "WaitFor.h"
#include "Words.h"
#include "apps/broker/PrivateBroker.h"
#include "apps/broker/SilentBroker.h"
#include "apps/fleet/FleetModel.h"
#include "apps/fleet/FleetSubscriber.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The subscriber, the model and the fleet program are all given this one prefix, as a difference
// between them would make every topic look foreign.
constexpr const char* kPrefix = "corvan/test";

BrokerSettings LocalSettings(int port) {
    BrokerSettings settings;
    settings.address = "127.0.0.1";
    settings.port = port;
    return settings;
}

// The fleet view's model fed from a subscriber, as the window feeds it.
class FleetListener {
public:
    // Without a durable name the listener is a plain subscriber. With one, the broker keeps its
    // session, and the restart test depends on that.
    FleetListener(int port, std::string durableName = {})
        : m_subscriber(LocalSettings(port), kPrefix, std::move(durableName))
        , m_model(kPrefix, 5000ms) {}
    bool Start(std::string& error) { return m_subscriber.Start(error); }
    void Stop() { m_subscriber.Stop(); }
    // Messages move from the subscriber into the model only when a test looks, on the test's own
    // thread. Row and EventsOf go through here, so polling them is what brings the model up to
    // date.
    FleetModel& Model() {
        for (const FleetSubscriber::Message& m : m_subscriber.Take())
            m_model.Take(m.topic, m.payload, m.retained, SteadyClock::now());
        return m_model;
    }
    // Gives a copy, or nothing as long as the instrument has not been heard of, so a wait can test
    // for its first appearance.
    std::optional<FleetModel::Row> Row(const std::string& name) {
        for (FleetModel::Row& row : Model().Rows(SteadyClock::now()))
            if (row.instrument == name)
                return row;
        return std::nullopt;
    }
    // The name is cut off: "LC-2 fault.raised Leak detected" gives "fault.raised Leak detected".
    // The blank in the comparison keeps LC-1 from matching a line of LC-10.
    std::vector<std::string> EventsOf(const std::string& name) {
        std::vector<std::string> events;
        for (const std::string& line : Model().EventLog())
            if (line.starts_with(name + " "))
                events.push_back(line.substr(name.size() + 1));
        return events;
    }

private:
    FleetSubscriber m_subscriber;
    FleetModel m_model;
};

class FleetOnBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_broker.Start()) << m_broker.Log();
        std::string error;
        ASSERT_TRUE(m_lc1.Start(error)) << error;
        ASSERT_TRUE(m_lc2.Start(error)) << error;
        // Waits until both have connected and sent a status, so a test that reads the broker at
        // once does not depend on how fast they started.
        ASSERT_TRUE(WaitFor([this] { return Published(m_lc1) && Published(m_lc2); }, 5000ms));
    }
    static bool Published(SimulatedInstrument& lc) {
        const InstrumentPublisher::Counters counters = lc.Publisher().Count();
        return counters.connected && counters.statusSent > 0;
    }

    // The order of these members matters: the broker needs the folder, and the instruments need
    // the broker's port. They are destroyed the other way round, so the folder goes last.
    TemporaryFolder m_folder;
    PrivateBroker m_broker{m_folder.Path()};
    SimulatedInstrument m_lc1{"LC-1", m_broker.Port()};
    SimulatedInstrument m_lc2{"LC-2", m_broker.Port()};
};

TEST_F(FleetOnBrokerTest, TheTextModeShowsBothInstrumentsWithTheirValues) {
    const std::filesystem::path root = m_folder.Path();
    std::filesystem::create_directories(root / "home");
    const ProgramRun run = ProgramRun::Run(
        FLEET_PATH,
        {"--once", "--wait", "1.5", "--port", std::to_string(m_broker.Port()), "--prefix", kPrefix},
        ProgramRun::IsolatedEnvironment(root / "home", {}), root / "fleet.err", root / "fleet.out");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    std::ifstream output(root / "fleet.out");
    std::map<std::string, std::vector<std::string>> rows;
    // Only lines that begin with an instrument's name are kept, which leaves out the heading. The
    // map is keyed by name, so the size check below counts different instruments.
    for (std::string line; std::getline(output, line);)
        if (line.starts_with("LC-"))
            rows[Words(line).front()] = Words(line);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [name, words] : rows) {
        SCOPED_TRACE(name);
        // INSTRUMENT STATE RUN PRESSURE LAST-FAULT STALE
        ASSERT_EQ(words.size(), 6u);
        EXPECT_EQ(words[1], "ready");
        EXPECT_EQ(words[2], "0.00");
        // A "-" in this column would make std::stod throw, which GoogleTest reports as a failure
        // too.
        EXPECT_GT(std::stod(words[3]), 0.0) << "the pump delivers, so there is a pressure";
        EXPECT_EQ(words[4], "-");
        EXPECT_EQ(words[5], "-") << "a live instrument is not stale";
    }
}

TEST_F(FleetOnBrokerTest, ALeakOnOneInstrumentShowsWithinTwoSeconds) {
    FleetListener fleet(m_broker.Port());
    std::string error;
    ASSERT_TRUE(fleet.Start(error)) << error;
    ASSERT_TRUE(
        WaitFor([&] { return fleet.Row("LC-1") && fleet.Row("LC-2") && !fleet.Row("LC-2")->stale; }, 5000ms));

    // The clock starts before the leak is set and stops when the wait returns, so the measured
    // time includes the polling. The wait may last 5 s, so a leak shown after 3 s fails on the
    // limit and not as one that was not shown.
    const auto raised = SteadyClock::now();
    m_lc2.SetLeak(true);
    const bool shown = WaitFor(
        [&] {
            const auto row = fleet.Row("LC-2");
            return row && row->lamp == FleetModel::Lamp::Fault &&
                   row->lastFault == SimulatedInstrument::LeakText;
        },
        5000ms);
    const auto took = SteadyClock::now() - raised;
    ASSERT_TRUE(shown);
    EXPECT_LT(took, 2s);
    // The list must match exactly: one event, although the leak stays on and status messages go
    // on. The other instrument must stay untouched.
    EXPECT_EQ(fleet.EventsOf("LC-2"), std::vector<std::string>{"fault.raised Leak detected"});
    EXPECT_EQ(fleet.Row("LC-1")->lamp, FleetModel::Lamp::Ready);
    EXPECT_TRUE(fleet.Row("LC-1")->lastFault.empty());
    fleet.Stop();
}

TEST_F(FleetOnBrokerTest, EventsWhileTheBrokerIsAwayArriveWhenItIsBackNoneLostNoneTwice) {
    // The durable name makes the broker keep this subscription, so events that arrive after the
    // restart but before the listener is back are held for it.
    FleetListener fleet(m_broker.Port(), "restart-test");
    std::string error;
    ASSERT_TRUE(fleet.Start(error)) << error;
    ASSERT_TRUE(WaitFor([&] { return fleet.Row("LC-1").has_value(); }, 5000ms));

    m_broker.Stop();
    // mosquitto writes its persistent sessions to this file on a clean stop. Without it the
    // restarted broker would not know the subscription, and a lost event would have the wrong
    // cause.
    ASSERT_TRUE(std::filesystem::exists(m_folder.Path() / "mosquitto.db"))
        << "the broker kept the view's session";
    ASSERT_TRUE(WaitFor([&] { return !m_lc1.Publisher().Count().connected; }, 5000ms));
    const std::vector<std::function<void()>> changes = {
        [&] { m_lc1.SetRunning(true); },
        [&] { m_lc1.SetLeak(true); },
        [&] { m_lc1.SetLeak(false); },
        [&] { m_lc1.SetRunning(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        // Each change must be queued before the next one is made. A leak set and cleared between
        // two looks at the instrument could pass unseen, and the count goes 1, 2, 3, 4 only if
        // none is missed or doubled.
        ASSERT_TRUE(WaitFor([&] { return m_lc1.Publisher().Count().eventsWaiting == i + 1; }, 2000ms));
    }
    ASSERT_TRUE(m_broker.Start()) << m_broker.Log();

    const std::vector<std::string> expected = {"run.started", "fault.raised Leak detected",
                                               "fault.cleared Leak detected", "run.ended"};
    // Events of a run carry more text after their name, so they are cut at the first blank. The
    // fault events keep their text, which is part of what is expected.
    auto names = [&] {
        std::vector<std::string> events = fleet.EventsOf("LC-1");
        for (std::string& event : events)
            if (event.starts_with("run."))
                event = event.substr(0, event.find(' '));
        return events;
    };
    // Waits for at least four, so a surplus event does not end in a timeout. The exact comparison
    // after the pause then catches repeats and a wrong order.
    EXPECT_TRUE(WaitFor([&] { return names().size() >= expected.size(); }, 10000ms));
    std::this_thread::sleep_for(300ms); // a repeat would come at once
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(m_lc1.Publisher().Count().eventsWaiting, 0u);
    EXPECT_EQ(m_lc1.Publisher().Count().eventsDropped, 0u);
    fleet.Stop();
}

TEST_F(FleetOnBrokerTest, APublisherWithNothingNewSleepsInsteadOfSpinning) {
    // The new publisher takes over LC-1's settings, so the instrument's own has to stop first, or
    // two senders would appear under the same name.
    m_lc1.Stop();
    InstrumentPublisher quiet(m_lc1.Publisher().Settings());
    std::string error;
    ASSERT_TRUE(quiet.Start(error)) << error;
    quiet.Offer(InstrumentSnapshot{});
    ASSERT_TRUE(WaitFor([&] { return quiet.Count().statusSent == 1; }, 5000ms));
    // Nothing is offered during this pause, so each round counted beyond the start is one that the
    // sender made without new data.
    std::this_thread::sleep_for(1500ms);
    const InstrumentPublisher::Counters counters = quiet.Count();
    EXPECT_EQ(counters.statusSent, 1u) << "nothing new, nothing sent";
    // A spinning sender goes round hundreds of thousands of times in that while; a few rounds more
    // than the broker's acknowledgements are a loaded machine, not a spin.
    EXPECT_LT(counters.senderRounds, 100u);
}

TEST(SilentBrokerTest, ABrokerThatNeverAnswersHoldsUpNoOfferAndTheQueueKeepsItsBound) {
    SilentBroker silent;
    SimulatedInstrument lc("LC-9", silent.Port(), 8);
    std::string error;
    // Start succeeds although no connection comes about, so it cannot be waiting for the broker's
    // answer.
    ASSERT_TRUE(lc.Publisher().Start(error)) << error;
    for (int i = 0; i < 500; ++i) {
        // The leak changes on every round, starting with on at 0, so 500 offers make 500 events.
        // The queue holds 8, and the other 492 must be counted as dropped instead of making the
        // caller wait.
        lc.SetLeak(i % 2 == 0);
        lc.OfferOnce();
    }
    const InstrumentPublisher::Counters counters = lc.Publisher().Count();
    EXPECT_FALSE(counters.connected);
    EXPECT_EQ(counters.eventsWaiting, 8u);
    EXPECT_EQ(counters.eventsDropped, 500u - 8u);
    lc.Publisher().Stop();
}

// With a broker that does not answer, nothing leaves the queue, so eventsWaiting is an exact count
// of the events an offer has made.
TEST(SilentBrokerTest, TheInstrumentNotReadyIsNoEventOfTheMessageFormat) {
    SilentBroker silent;
    SimulatedInstrument lc("LC-8", silent.Port(), 8);
    std::string error;
    ASSERT_TRUE(lc.Publisher().Start(error)) << error;
    InstrumentSnapshot notReady;
    notReady.error = {1, {}};
    notReady.notReady = {2, "Column temperature not within range"};
    lc.Publisher().Offer(notReady);
    EXPECT_EQ(lc.Publisher().Count().eventsWaiting, 0u);
    // The copy keeps the not-ready state, so only the error differs between the two offers and the
    // one new event must come from it.
    InstrumentSnapshot leak = notReady;
    leak.error = {2, "Leak detected"};
    lc.Publisher().Offer(leak);
    EXPECT_EQ(lc.Publisher().Count().eventsWaiting, 1u) << "a fault is one";
    lc.Publisher().Stop();
}

} // namespace
