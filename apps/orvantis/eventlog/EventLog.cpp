/*
 * Turns instrument events into timed entries and tracks which faults stand. Offer derives events
 * from a snapshot and passes each to Take, which logs it through Add and then updates the standing
 * texts through Stand. Add writes to the store if there is one, and Hold puts the entry in the
 * bounded list in memory and tells the listener. A failing store is dropped and the log goes on in
 * memory.
 */
#include "apps/orvantis/eventlog/EventLog.h"

#include <chrono>
#include <ctime>

EventLog::EventLog(Clock clock)
    : m_clock(std::move(clock)) {}

std::int64_t EventLog::SystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string EventLog::TimeText(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm local{};
    // The question mark is what the caller gets if the time cannot be converted. Milliseconds are
    // dropped beforehand, so 1999 is shown as second 1.
    char text[32] = "?";
    if (localtime_r(&seconds, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string EventLog::KindText(InstrumentEvent::Kind kind) {
    using Kind = InstrumentEvent::Kind;
    switch (kind) {
    case Kind::FaultRaised:
        return "Fault";
    case Kind::FaultCleared:
        return "Fault cleared";
    case Kind::NotReadyRaised:
        return "Not ready";
    case Kind::NotReadyCleared:
        return "Ready";
    case Kind::RunStarted:
        return "Run started";
    case Kind::RunEnded:
        return "Run ended";
    case Kind::RunStopped:
        return "Run stopped";
    case Kind::RunAborted:
        return "Run aborted";
    case Kind::CommunicationLost:
        return "Communication lost";
    case Kind::CommunicationBack:
        return "Communication back";
    }
    // Reached by a value that no case names. The switch has no default, which lets a compiler warn
    // when a new kind lacks its text.
    return "Event";
}

void EventLog::Keep(const std::string& path) {
    std::string problem;
    std::unique_ptr<EventLogStore> store = EventLogStore::Open(path, problem);
    std::vector<EventLogEntry> kept;
    // Opening is not enough: a store whose entries cannot be read is given up as well. `problem`
    // then holds the reason from whichever step failed.
    if (store != nullptr && !store->Read(kept, problem))
        store.reset();
    if (store == nullptr) {
        Add({m_clock(), StoreKind, problem + "; the events of this run are not kept"});
        return;
    }
    m_store = std::move(store);
    // What earlier runs kept comes before what this one saw.
    m_entries.insert(m_entries.begin(), kept.begin(), kept.end());
    // Trimming from the front drops the oldest when the kept and the new entries together exceed
    // the limit.
    while (m_entries.size() > EventLogStore::DefaultLimit)
        m_entries.pop_front();
}

void EventLog::Offer(const InstrumentSnapshot& snapshot) {
    for (const InstrumentEvent& event : m_events.Changes(snapshot))
        Take(event);
}

void EventLog::Take(const InstrumentEvent& event) {
    // An aborted run is logged with its cause, the other kinds with their own text.
    const bool aborted = event.kind == InstrumentEvent::Kind::RunAborted;
    Add({m_clock(), KindText(event.kind), aborted ? event.cause : event.text});
    // The entry is added before the standing state changes, so a listener told of the change finds
    // the event already in the log. Stand is called first in the condition, so the state is
    // updated even without a listener.
    if (Stand(event) && m_listener.standingChanged)
        m_listener.standingChanged();
}

void EventLog::Add(EventLogEntry entry) {
    std::string problem;
    if (m_store != nullptr && !m_store->Append(entry, problem)) {
        // The store goes before anything else is held, so later entries stay in memory and this
        // failure is told once. The entry that failed is held first, then the note about the
        // store, which keeps them in order of time.
        m_store.reset();
        Hold(std::move(entry));
        entry = {m_clock(), StoreKind, problem + "; the events from here on are not kept"};
    }
    Hold(std::move(entry));
}

void EventLog::Hold(EventLogEntry entry) {
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > EventLogStore::DefaultLimit)
        m_entries.pop_front();
    // Told after trimming, with a reference into the list; a listener that needs the entry later
    // should copy it.
    if (m_listener.added)
        m_listener.added(m_entries.back());
}

// Each of the three conditions has one text, and empty means it does not stand. The result tells
// whether that text changed: raising the same fault twice gives true, then false, and clearing
// what does not stand gives false. Run events leave the three texts alone.
bool EventLog::Stand(const InstrumentEvent& event) {
    using Kind = InstrumentEvent::Kind;
    const auto set = [](std::string& standing, const std::string& text) {
        const bool changed = standing != text;
        standing = text;
        return changed;
    };
    // A fault without a text stands all the same.
    const std::string text = event.text.empty() ? KindText(event.kind) : event.text;
    switch (event.kind) {
    case Kind::FaultRaised:
        return set(m_fault, text);
    case Kind::FaultCleared:
        return set(m_fault, {});
    case Kind::NotReadyRaised:
        return set(m_notReady, text);
    case Kind::NotReadyCleared:
        return set(m_notReady, {});
    case Kind::CommunicationLost:
        return set(m_communication, text);
    case Kind::CommunicationBack:
        return set(m_communication, {});
    default:
        return false;
    }
}

// The order is fixed, whatever came first: loss of communication, then the fault, then the
// not-ready reason.
std::vector<std::string> EventLog::StandingFaults() const {
    std::vector<std::string> standing;
    if (!m_communication.empty())
        standing.push_back(m_communication);
    if (!m_fault.empty())
        standing.push_back(m_fault);
    if (!m_notReady.empty())
        standing.push_back("Not ready: " + m_notReady);
    return standing;
}
