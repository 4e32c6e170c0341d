#pragma once
// What changed between one snapshot and the next that the lab wants to learn of at once: a fault
// raised or cleared, a run started or ended, communication with the LC lost or back. The first
// snapshot is compared with an instrument of which nothing is known yet, so a fault or a run already
// under way when the publisher starts is told too.

#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct InstrumentEvent {
    enum class Kind { FaultRaised, FaultCleared, RunStarted, RunEnded, CommunicationLost, CommunicationBack };
    Kind kind = Kind::FaultRaised;
    std::string text;

    // "fault.raised", "run.ended", ...: the names of the message format.
    static std::string_view Name(Kind kind);
    bool operator==(const InstrumentEvent&) const = default;
};

class InstrumentEvents {
public:
    std::vector<InstrumentEvent> Changes(const InstrumentSnapshot& now);

private:
    std::optional<InstrumentSnapshot> m_last;
};
