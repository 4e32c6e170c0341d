#pragma once
// What changed between one snapshot and the next that the lab and the host's event log want to learn
// of at once: a fault raised or cleared, the instrument not ready or ready again, a run started and
// how it ended, communication with the LC lost or back. The first snapshot is compared with an
// instrument of which nothing is known yet, so a fault or a run already under way when the host
// starts is told too.
//
// A run that ends through its post-run has ended; one that ends before it was stopped. While
// communication is lost nothing is known of the run or the faults: they are kept as the last report
// that could tell them, and a run no report shows when communication is back was aborted.

#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct InstrumentEvent {
    enum class Kind {
        FaultRaised,
        FaultCleared,
        RunStarted,
        RunEnded,
        CommunicationLost,
        CommunicationBack,
        NotReadyRaised,
        NotReadyCleared,
        RunStopped,
        RunAborted,
    };
    Kind kind = Kind::FaultRaised;
    // The fault's text, the instrument's status line for run events, the error text of a loss.
    std::string text;
    // Why a run was aborted: the communication error's text.
    std::string cause = {};

    // "fault.raised", "run.ended", ...: the names of the message format, where every end of a run
    // is "run.ended".
    static std::string_view Name(Kind kind);
    // The message format has no name for the not-ready state.
    static bool IsPublished(Kind kind) {
        return kind != Kind::NotReadyRaised && kind != Kind::NotReadyCleared;
    }
    bool operator==(const InstrumentEvent&) const = default;
};

class InstrumentEvents {
public:
    std::vector<InstrumentEvent> Changes(const InstrumentSnapshot& now);

private:
    static void FaultChanges(const InstrumentSnapshot& before, const InstrumentSnapshot& now,
                             std::vector<InstrumentEvent>& events);
    // `lostWith`: the error that hid the run since `before`, empty when none did.
    static void RunChanges(const InstrumentSnapshot& before, const InstrumentSnapshot& now,
                           const std::string& lostWith, std::vector<InstrumentEvent>& events);

    // The last snapshot that could tell the run and the faults.
    std::optional<InstrumentSnapshot> m_known;
    // The error text since communication was lost; nothing while it is not.
    std::optional<std::string> m_lostWith;
};
