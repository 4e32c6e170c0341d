#pragma once
// The host's publishing, when its settings name a broker: the publisher and the tap that feeds it,
// listening on the relay the host's status reports pass.

#include "apps/orvantis/publisher/InstrumentPublisher.h"
#include "apps/orvantis/publisher/StatusRecordTap.h"

#include <iosfwd>
#include <memory>
#include <string>

class StatusPublishing {
public:
    // Started from the settings file at `path`; null when it names no broker, or (told on `log`)
    // when its broker settings are refused.
    static std::unique_ptr<StatusPublishing> FromSettings(const std::string& path, std::ostream& log);

    explicit StatusPublishing(InstrumentPublisher::Options options);
    bool Start(std::string& error) { return publisher_.Start(error); }
    void Listen(StatusReportRelay& relay) { tap_.Listen(&relay); }
    InstrumentPublisher& Publisher() { return publisher_; }

private:
    InstrumentPublisher publisher_;
    StatusRecordTap tap_;
};
