/*
 * Turns the settings file into a running publisher, or into null. A refusal or a failed start is
 * told on the log; settings that name no broker give null silently. Records flow only once the
 * caller passes a relay to Listen.
 */
#include "apps/orvantis/publisher/StatusPublishing.h"

#include "apps/orvantis/publisher/PublisherSettings.h"

#include <ostream>

std::unique_ptr<StatusPublishing> StatusPublishing::FromSettings(const std::string& path, std::ostream& log) {
    PublisherSettings::Loaded loaded = PublisherSettings::Load(path);
    if (loaded.outcome == PublisherSettings::Outcome::Refused)
        log << "orvantis: " << loaded.reason << "\n";
    if (loaded.outcome != PublisherSettings::Outcome::On)
        return nullptr;
    // Both texts are copied before the options are moved away, as the last log line needs them.
    const std::string where = loaded.options.broker.Describe();
    const std::string instrument = loaded.options.instrument;
    auto publishing = std::make_unique<StatusPublishing>(std::move(loaded.options));
    std::string error;
    if (!publishing->Start(error)) {
        log << "orvantis: the status is not published: " << error << "\n";
        return nullptr;
    }
    log << "orvantis: publishing the status of " << instrument << " to the broker at " << where << "\n";
    return publishing;
}

// The tap's sink holds this object's address. As the later member, the tap is destroyed first and
// leaves the relay while the publisher still exists.
StatusPublishing::StatusPublishing(InstrumentPublisher::Options options)
    : m_publisher(std::move(options))
    , m_tap([this](const InstrumentSnapshot& snapshot) { m_publisher.Offer(snapshot); }) {}
