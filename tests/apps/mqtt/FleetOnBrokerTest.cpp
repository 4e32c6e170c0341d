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
    FleetListener(int port, std::string durableName = {})
        : subscriber_(LocalSettings(port), kPrefix, std::move(durableName))
        , model_(kPrefix, 5000ms) {}
    bool Start(std::string& error) { return subscriber_.Start(error); }
    void Stop() { subscriber_.Stop(); }
    FleetModel& Model() {
        for (const FleetSubscriber::Message& m : subscriber_.Take())
            model_.Take(m.topic, m.payload, m.retained, SteadyClock::now());
        return model_;
    }
    std::optional<FleetModel::Row> Row(const std::string& name) {
        for (FleetModel::Row& row : Model().Rows(SteadyClock::now()))
            if (row.instrument == name)
                return row;
        return std::nullopt;
    }
    std::vector<std::string> EventsOf(const std::string& name) {
        std::vector<std::string> events;
        for (const std::string& line : Model().EventLog())
            if (line.starts_with(name + " "))
                events.push_back(line.substr(name.size() + 1));
        return events;
    }

private:
    FleetSubscriber subscriber_;
    FleetModel model_;
};

class FleetOnBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(broker_.Start()) << broker_.Log();
        std::string error;
        ASSERT_TRUE(lc1_.Start(error)) << error;
        ASSERT_TRUE(lc2_.Start(error)) << error;
        ASSERT_TRUE(WaitFor([this] { return Published(lc1_) && Published(lc2_); }, 5000ms));
    }
    static bool Published(SimulatedInstrument& lc) {
        const InstrumentPublisher::Counters counters = lc.Publisher().Count();
        return counters.connected && counters.statusSent > 0;
    }

    TemporaryFolder folder_;
    PrivateBroker broker_{folder_.Path()};
    SimulatedInstrument lc1_{"LC-1", broker_.Port()};
    SimulatedInstrument lc2_{"LC-2", broker_.Port()};
};

TEST_F(FleetOnBrokerTest, TheTextModeShowsBothInstrumentsWithTheirValues) {
    const std::filesystem::path root = folder_.Path();
    std::filesystem::create_directories(root / "home");
    const ProgramRun run = ProgramRun::Run(
        FLEET_PATH,
        {"--once", "--wait", "1.5", "--port", std::to_string(broker_.Port()), "--prefix", kPrefix},
        ProgramRun::IsolatedEnvironment(root / "home", {}), root / "fleet.err", root / "fleet.out");
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    std::ifstream output(root / "fleet.out");
    std::map<std::string, std::vector<std::string>> rows;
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
        EXPECT_GT(std::stod(words[3]), 0.0) << "the pump delivers, so there is a pressure";
        EXPECT_EQ(words[4], "-");
        EXPECT_EQ(words[5], "-") << "a live instrument is not stale";
    }
}

TEST_F(FleetOnBrokerTest, ALeakOnOneInstrumentShowsWithinTwoSeconds) {
    FleetListener fleet(broker_.Port());
    std::string error;
    ASSERT_TRUE(fleet.Start(error)) << error;
    ASSERT_TRUE(
        WaitFor([&] { return fleet.Row("LC-1") && fleet.Row("LC-2") && !fleet.Row("LC-2")->stale; }, 5000ms));

    const auto raised = SteadyClock::now();
    lc2_.SetLeak(true);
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
    EXPECT_EQ(fleet.EventsOf("LC-2"), std::vector<std::string>{"fault.raised Leak detected"});
    EXPECT_EQ(fleet.Row("LC-1")->lamp, FleetModel::Lamp::Ready);
    EXPECT_TRUE(fleet.Row("LC-1")->lastFault.empty());
    fleet.Stop();
}

TEST_F(FleetOnBrokerTest, EventsWhileTheBrokerIsAwayArriveWhenItIsBackNoneLostNoneTwice) {
    FleetListener fleet(broker_.Port(), "restart-test");
    std::string error;
    ASSERT_TRUE(fleet.Start(error)) << error;
    ASSERT_TRUE(WaitFor([&] { return fleet.Row("LC-1").has_value(); }, 5000ms));

    broker_.Stop();
    ASSERT_TRUE(std::filesystem::exists(folder_.Path() / "mosquitto.db"))
        << "the broker kept the view's session";
    ASSERT_TRUE(WaitFor([&] { return !lc1_.Publisher().Count().connected; }, 5000ms));
    const std::vector<std::function<void()>> changes = {
        [&] { lc1_.SetRunning(true); },
        [&] { lc1_.SetLeak(true); },
        [&] { lc1_.SetLeak(false); },
        [&] { lc1_.SetRunning(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        ASSERT_TRUE(WaitFor([&] { return lc1_.Publisher().Count().eventsWaiting == i + 1; }, 2000ms));
    }
    ASSERT_TRUE(broker_.Start()) << broker_.Log();

    const std::vector<std::string> expected = {"run.started", "fault.raised Leak detected",
                                               "fault.cleared Leak detected", "run.ended"};
    auto names = [&] {
        std::vector<std::string> events = fleet.EventsOf("LC-1");
        for (std::string& event : events)
            if (event.starts_with("run."))
                event = event.substr(0, event.find(' '));
        return events;
    };
    EXPECT_TRUE(WaitFor([&] { return names().size() >= expected.size(); }, 10000ms));
    std::this_thread::sleep_for(300ms); // a repeat would come at once
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(lc1_.Publisher().Count().eventsWaiting, 0u);
    EXPECT_EQ(lc1_.Publisher().Count().eventsDropped, 0u);
    fleet.Stop();
}

TEST_F(FleetOnBrokerTest, APublisherWithNothingNewSleepsInsteadOfSpinning) {
    lc1_.Stop();
    InstrumentPublisher quiet(lc1_.Publisher().Settings());
    std::string error;
    ASSERT_TRUE(quiet.Start(error)) << error;
    quiet.Offer(InstrumentSnapshot{});
    ASSERT_TRUE(WaitFor([&] { return quiet.Count().statusSent == 1; }, 5000ms));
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
    ASSERT_TRUE(lc.Publisher().Start(error)) << error;
    for (int i = 0; i < 500; ++i) {
        lc.SetLeak(i % 2 == 0);
        lc.OfferOnce();
    }
    const InstrumentPublisher::Counters counters = lc.Publisher().Count();
    EXPECT_FALSE(counters.connected);
    EXPECT_EQ(counters.eventsWaiting, 8u);
    EXPECT_EQ(counters.eventsDropped, 500u - 8u);
    lc.Publisher().Stop();
}

} // namespace
