#pragma once
// The host's event log: every fault raised and cleared, the instrument not ready and ready again,
// every run started and how it ended (ended, stopped, aborted and why), communication lost and back,
// each with its time and text, as the instrument events of the status reports tell them. It holds
// the newest EventLogStore::DefaultLimit entries, kept in its store across the host's runs when it has
// one, and knows which faults stand now.

#include "apps/orvantis/eventlog/EventLogEntry.h"
#include "apps/orvantis/eventlog/EventLogStore.h"
#include "apps/orvantis/publisher/InstrumentEvents.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EventLog {
public:
    // Milliseconds since 1970, UTC.
    using Clock = std::function<std::int64_t()>;
    // Told of each entry added and whenever the standing faults change.
    struct Listener {
        std::function<void(const EventLogEntry&)> added;
        std::function<void()> standingChanged;
    };
    // The kind of the entry that says the store could not be used.
    static constexpr const char* StoreKind = "Event log";

    explicit EventLog(Clock clock = SystemClock);

    static std::int64_t SystemClock();
    // "2027-01-03 14:05:09", local time.
    static std::string TimeText(std::int64_t time);
    static std::string KindText(InstrumentEvent::Kind kind);

    // Keeps the log in the file at `path` and takes in what it holds; a file that cannot be used is
    // told as an entry, and the log is kept for this run only.
    void Keep(const std::string& path);
    void Offer(const InstrumentSnapshot& snapshot);
    void Take(const InstrumentEvent& event);
    // Added when the store cannot keep it.
    void Add(EventLogEntry entry);
    void SetListener(Listener listener) { m_listener = std::move(listener); }

    const std::deque<EventLogEntry>& Entries() const { return m_entries; }
    // What stands now, for an alarm: the fault, the not-ready reason, the loss of communication.
    std::vector<std::string> StandingFaults() const;
    const EventLogStore* Store() const { return m_store.get(); }

private:
    void Hold(EventLogEntry entry);
    // True when the standing faults changed.
    bool Stand(const InstrumentEvent& event);

    Clock m_clock;
    std::unique_ptr<EventLogStore> m_store;
    InstrumentEvents m_events;
    std::deque<EventLogEntry> m_entries;
    std::string m_fault;
    std::string m_notReady;
    std::string m_communication;
    Listener m_listener;
};
