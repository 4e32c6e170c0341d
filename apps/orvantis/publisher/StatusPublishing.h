#pragma once
// The host's publishing, when its settings name a broker: the publisher and the tap that feeds it,
// listening on the hook on the host's status reports.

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
    bool Start(std::string& error) { return m_publisher.Start(error); }
    void Listen(StatusReportHook& reports) { m_tap.Listen(&reports); }
    InstrumentPublisher& Publisher() { return m_publisher; }

private:
    InstrumentPublisher m_publisher;
    StatusRecordTap m_tap;
};
