#include "apps/orvantis/publisher/InstrumentEvents.h"

std::string_view InstrumentEvent::Name(Kind kind) {
    switch (kind) {
    case Kind::FaultRaised:
        return "fault.raised";
    case Kind::FaultCleared:
        return "fault.cleared";
    case Kind::RunStarted:
        return "run.started";
    case Kind::RunEnded:
        return "run.ended";
    case Kind::CommunicationLost:
        return "communication.lost";
    case Kind::CommunicationBack:
        return "communication.back";
    }
    return "fault.raised";
}

std::vector<InstrumentEvent> InstrumentEvents::Changes(const InstrumentSnapshot& now) {
    using Kind = InstrumentEvent::Kind;
    const InstrumentSnapshot before = m_last.value_or(InstrumentSnapshot{});
    std::vector<InstrumentEvent> events;
    if (now.CommunicationLost() && !before.CommunicationLost())
        events.push_back({Kind::CommunicationLost, now.error.text});
    if (!now.CommunicationLost() && before.CommunicationLost())
        events.push_back({Kind::CommunicationBack, {}});
    // Another fault in place of the one before is raised in its turn.
    if (now.Faulted() && (!before.Faulted() || now.error.text != before.error.text))
        events.push_back({Kind::FaultRaised, now.error.text});
    if (!now.Faulted() && before.Faulted())
        events.push_back({Kind::FaultCleared, before.error.text});
    // While communication is lost the record says nothing of a run: it has not ended for that.
    if (!now.CommunicationLost()) {
        if (now.InRun() && !before.InRun())
            events.push_back({Kind::RunStarted, now.statusText});
        if (!now.InRun() && before.InRun())
            events.push_back({Kind::RunEnded, now.statusText});
    }
    if (now.CommunicationLost()) {
        // Keep the run state of the last record that could tell it.
        InstrumentSnapshot kept = now;
        kept.running = before.running;
        kept.postRunning = before.postRunning;
        kept.injectCycle = before.injectCycle;
        kept.runActive = before.runActive;
        m_last = std::move(kept);
    } else {
        m_last = now;
    }
    return events;
}
