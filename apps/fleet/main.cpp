// corvan-fleet: every instrument of the lab from the broker, in a window or (--once) as text.

#include "apps/fleet/FleetFeed.h"
#include "apps/fleet/FleetModel.h"
#include "apps/fleet/FleetOptions.h"
#include "apps/fleet/FleetSubscriber.h"
#include "apps/fleet/FleetTable.h"
#include "apps/fleet/FleetWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <chrono>
#include <iostream>
#include <thread>

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(50);

// Hands the code back, so that a caller can report and leave in one return statement.
int Fail(int code, const std::string& message) {
    std::cerr << "corvan-fleet: " << message << "\n";
    return code;
}

void TakeAll(FleetModel& model, const std::vector<FleetSubscriber::Message>& messages) {
    const auto now = FleetModel::Clock::now();
    for (const FleetSubscriber::Message& message : messages)
        model.Take(message.topic, message.payload, message.retained, now);
}

// Without a subscriber there is nothing to wait for: the caller has already fed the model. Table
// and events go to standard output, complaints to standard error, so a script can read the first
// undisturbed.
int PrintOnce(const FleetOptions& options, FleetModel& model, FleetSubscriber* subscriber) {
    if (subscriber != nullptr) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(options.waitSeconds);
        while (std::chrono::steady_clock::now() < end) {
            TakeAll(model, subscriber->Take());
            std::this_thread::sleep_for(kPollPeriod);
        }
        // Picks up what arrived during the last sleep.
        TakeAll(model, subscriber->Take());
    }
    std::cout << FleetTable::Format(model.Rows(FleetModel::Clock::now())) << std::flush;
    for (const std::string& event : model.EventLog())
        std::cout << "event " << FleetTable::Printable(event) << "\n";
    if (model.Refused() > 0)
        std::cerr << "corvan-fleet: " << model.Refused()
                  << " unreadable messages ignored, the last: " << FleetTable::Printable(model.LastRefusal())
                  << "\n";
    // Judged by the connection, not by the messages: a broker with no instruments gives an empty
    // table and Success. The table is printed in either case.
    if (subscriber != nullptr && !subscriber->EverConnected())
        return Fail(FleetOptions::NoBroker, "the broker did not answer");
    return FleetOptions::Success;
}

int ShowWindow(int argc, char** argv, const FleetOptions& options, FleetModel& model,
               FleetSubscriber* subscriber, std::vector<FleetSubscriber::Message> fed) {
    // Qt needs the application object before any widget or pixmap is made, so it comes first and
    // is destroyed last.
    QApplication application(argc, argv);
    const QString where = subscriber != nullptr
                              ? QString::fromStdString(options.broker.Describe() + " under " + options.prefix)
                              : QFileInfo(QString::fromStdString(options.feedFile)).fileName();
    // The source refers to `fed` in this function's parameters, which outlives the window because
    // the window is a local.
    FleetWindow window(
        model,
        [subscriber, &fed] {
            if (subscriber != nullptr)
                return subscriber->Take();
            // The first call hands over the whole feed and leaves an empty list for the later
            // ones. All fed messages thus carry the time of the first refresh, and their rows turn
            // stale once the allowed silence has passed.
            return std::exchange(fed, {});
        },
        where);
    // The timer only fires inside an event loop and after its period, so without this call a
    // screenshot would show an empty table.
    window.Refresh();
    if (!options.screenshotFile.empty()) {
        window.show();
        // Lets Qt handle the pending show and layout events before the window is grabbed.
        QApplication::processEvents();
        if (!window.grab().save(QString::fromStdString(options.screenshotFile)))
            return Fail(FleetOptions::Failure,
                        "the picture could not be written to " + options.screenshotFile);
        return FleetOptions::Success;
    }
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // The two pointers select the vector's range constructor; starting at argv + 1 leaves out the
    // program name.
    const std::optional<FleetOptions> options = FleetOptions::Parse({argv + 1, argv + argc}, error);
    if (!options)
        return Fail(FleetOptions::UsageError, error + "\n" + FleetOptions::Usage());
    if (options->help) {
        std::cout << FleetOptions::Usage();
        return FleetOptions::Success;
    }
    // The cast drops what is below a millisecond: 2.5 seconds become 2500 ms. The accepted range
    // of 1 to 3600 seconds keeps the product small.
    FleetModel model(options->prefix,
                     std::chrono::milliseconds(static_cast<long long>(options->staleSeconds * 1000.0)));
    std::vector<FleetSubscriber::Message> fed;
    std::unique_ptr<FleetSubscriber> subscriber;
    // Exactly one source is set up. From here on a null subscriber means that the messages come
    // from the feed file.
    if (!options->feedFile.empty()) {
        std::optional<std::vector<FleetSubscriber::Message>> read = FleetFeed::Read(options->feedFile, error);
        if (!read)
            return Fail(FleetOptions::Failure, error);
        fed = std::move(*read);
    } else {
        subscriber =
            std::make_unique<FleetSubscriber>(options->broker, options->prefix, options->sessionName);
        if (!subscriber->Start(error))
            return Fail(FleetOptions::Failure, error);
    }
    int result = FleetOptions::Success;
    if (options->once) {
        // With a broker `fed` is empty and this does nothing; PrintOnce then collects from the
        // subscriber.
        TakeAll(model, fed);
        result = PrintOnce(*options, model, subscriber.get());
    } else {
        result = ShowWindow(argc, argv, *options, model, subscriber.get(), std::move(fed));
    }
    // Both ways of showing the fleet return here instead of exiting, so the client is stopped
    // whatever their result.
    if (subscriber != nullptr)
        subscriber->Stop();
    return result;
}
