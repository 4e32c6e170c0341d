/*
 * Turns a series of instrument snapshots into events by comparing each with the last one taken
 * while communication was up. Changes handles the loss and return of communication itself, then
 * lets FaultChanges and RunChanges compare the two snapshots. The order of calls matters, since
 * each result depends on the state left by the one before.
 */
#include "apps/orvantis/publisher/InstrumentEvents.h"

namespace {

constexpr int kFault = 2;

} // namespace

std::string_view InstrumentEvent::Name(Kind kind) {
    switch (kind) {
    case Kind::FaultRaised:
        return "fault.raised";
    case Kind::FaultCleared:
        return "fault.cleared";
    case Kind::RunStarted:
        return "run.started";
    // Three kinds share one name, so the name alone does not tell how a run ended.
    case Kind::RunEnded:
    case Kind::RunStopped:
    case Kind::RunAborted:
        return "run.ended";
    case Kind::CommunicationLost:
        return "communication.lost";
    case Kind::CommunicationBack:
        return "communication.back";
    case Kind::NotReadyRaised:
        return "notready.raised";
    case Kind::NotReadyCleared:
        return "notready.cleared";
    }
    return "fault.raised";
}

std::vector<InstrumentEvent> InstrumentEvents::Changes(const InstrumentSnapshot& now) {
    using Kind = InstrumentEvent::Kind;
    std::vector<InstrumentEvent> events;
    // Returns without touching m_known, so the first snapshot after the loss is compared with the
    // last one before it. Only the first lost snapshot makes an event.
    if (now.CommunicationLost()) {
        if (!m_lostWith) {
            events.push_back({Kind::CommunicationLost, now.error.text});
            m_lostWith = now.error.text;
        }
        return events;
    }
    // Copied now because RunChanges needs the text after the loss is over; m_lostWith is reset at
    // the end.
    const std::string lostWith = m_lostWith.value_or(std::string());
    if (m_lostWith)
        events.push_back({Kind::CommunicationBack, {}});
    // The first snapshot has no predecessor and is compared with a default one.
    const InstrumentSnapshot before = m_known.value_or(InstrumentSnapshot{});
    FaultChanges(before, now, events);
    RunChanges(before, now, lostWith, events);
    m_known = now;
    m_lostWith.reset();
    return events;
}

void InstrumentEvents::FaultChanges(const InstrumentSnapshot& before, const InstrumentSnapshot& now,
                                    std::vector<InstrumentEvent>& events) {
    using Kind = InstrumentEvent::Kind;
    // Another fault in place of the one before is raised in its turn.
    if (now.Faulted() && (!before.Faulted() || now.error.text != before.error.text))
        events.push_back({Kind::FaultRaised, now.error.text});
    // The cleared event carries the earlier text, naming the fault that went. A change from fault
    // A to fault B raises B without clearing A.
    if (!now.Faulted() && before.Faulted())
        events.push_back({Kind::FaultCleared, before.error.text});
    const bool notReady = now.notReady.word == kFault;
    const bool wasNotReady = before.notReady.word == kFault;
    if (notReady && (!wasNotReady || now.notReady.text != before.notReady.text))
        events.push_back({Kind::NotReadyRaised, now.notReady.text});
    if (!notReady && wasNotReady)
        events.push_back({Kind::NotReadyCleared, before.notReady.text});
}

void InstrumentEvents::RunChanges(const InstrumentSnapshot& before, const InstrumentSnapshot& now,
                                  const std::string& lostWith, std::vector<InstrumentEvent>& events) {
    using Kind = InstrumentEvent::Kind;
    if (now.InRun() && !before.InRun())
        events.push_back({Kind::RunStarted, now.statusText});
    // Beyond this point a run was on before and is not now.
    if (now.InRun() || !before.InRun())
        return;
    // The run ended somewhere within a communication loss, so it counts as aborted, with the loss
    // text as the reason. A run still on after the loss gives no run event.
    if (!lostWith.empty())
        events.push_back({Kind::RunAborted, now.statusText, lostWith});
    else
        events.push_back({before.postRunning ? Kind::RunEnded : Kind::RunStopped, now.statusText});
}
