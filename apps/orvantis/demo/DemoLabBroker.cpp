/*
 * Follows one fault from the host to the fleet view over a real broker. The frame's status reports
 * go to the publisher, through the private broker to the subscriber, and from there Show carries
 * them into the fleet model by hand. Two clocks are at work: `advance` moves the session's own
 * time, while the broker's traffic needs real time to pass. The text file and the picture are
 * written even if the fault did not show in time.
 */
#include "apps/orvantis/demo/DemoLabBroker.h"

#include "apps/broker/PrivateBroker.h"
#include "apps/fleet/FleetSubscriber.h"
#include "apps/fleet/FleetTable.h"
#include "apps/fleet/FleetWindow.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/publisher/StatusPublishing.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// At a quarter of a second each, eight advances move the session by 2 s at most: from LeakAt + 3
// to LeakAt + 5, still short of the LeakAt + 6 that StopMethod goes on to.
constexpr int kAdvances = 8;
// Up to 8 x 400 ms = 3.2 s of real waiting, so a fault that arrives after the 2 s limit is still
// seen and pictured, though the check fails.
constexpr auto kRealWaitPerAdvance = 400ms;

bool ShowsTheFault(const FleetModel& model, const std::string& errorText) {
    // The instrument's first row decides; the text must match exactly and the row must not be
    // stale.
    for (const FleetModel::Row& row : model.Rows(FleetModel::Clock::now()))
        if (row.instrument == DemoLabBroker::Instrument)
            return row.lamp == FleetModel::Lamp::Fault && row.lastFault == errorText && !row.stale;
    return false;
}

std::string Because(const std::string& error) {
    return error.empty() ? std::string() : ": " + error;
}

BrokerSettings Local(int port) {
    BrokerSettings settings;
    settings.address = "127.0.0.1";
    settings.port = port;
    return settings;
}

} // namespace

void DemoLabBroker::Show(DemoReport& report, OrvantisFrame& frame, const std::function<void()>& advance,
                         const std::string& errorText, const std::string& folder) {
    report.Step("7b the leak on the lab's broker, in the fleet view");
    if (!std::filesystem::exists(PrivateBroker::Program)) {
        report.Note(std::string("no ") + PrivateBroker::Program + " on this machine: the step is left out");
        return;
    }
    const std::filesystem::path brokerFolder = std::filesystem::path(folder) / "broker";
    std::filesystem::create_directories(brokerFolder);
    PrivateBroker broker(brokerFolder);
    if (!report.Check(broker.Start(), "a private mosquitto listens on a loopback port"))
        return;
    InstrumentPublisher::Options options;
    options.broker = Local(broker.Port());
    options.prefix = Prefix;
    options.instrument = Instrument;
    StatusPublishing publishing(options);
    std::string error;
    if (!report.Check(publishing.Start(error), "the host publishes to it" + Because(error)))
        return;
    publishing.Listen(frame.StatusReports());
    FleetSubscriber subscriber(Local(broker.Port()), Prefix);
    FleetModel model(Prefix, 5000ms);
    report.Check(subscriber.Start(error), "the fleet view subscribes" + Because(error));

    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    for (int i = 0; i < kAdvances && !shown; ++i) {
        advance();
        // Messages cross sockets and arrive in real time, however far the session's clock has
        // moved.
        const auto until = std::chrono::steady_clock::now() + kRealWaitPerAdvance;
        while (!shown && std::chrono::steady_clock::now() < until) {
            for (const FleetSubscriber::Message& m : subscriber.Take())
                model.Take(m.topic, m.payload, m.retained, FleetModel::Clock::now());
            shown = ShowsTheFault(model, errorText);
            std::this_thread::sleep_for(20ms);
        }
    }
    // Real time, counted from before the first advance.
    const auto took = std::chrono::steady_clock::now() - start;
    report.Check(shown && took < 2s, "the fleet view shows " + std::string(Instrument) + " with \"" +
                                         errorText + "\" within two seconds");
    std::ofstream(std::filesystem::path(folder) / "07b-fleet.txt")
        << FleetTable::Format(model.Rows(FleetModel::Clock::now()));
    // Declared after the model and the subscriber it refers to, so it is destroyed before them.
    FleetWindow window(
        model, [&subscriber] { return subscriber.Take(); }, "the demo's private broker");
    window.Refresh();
    window.show();
    const QString picture =
        QString::fromStdString((std::filesystem::path(folder) / "07b-fleet.png").string());
    report.Check(window.grab().save(picture), "picture 07b-fleet.png written");
    window.hide();
    subscriber.Stop();
}
