#pragma once
// The events waiting for the broker's acknowledgement, oldest first, within a bound: when full, the
// oldest is dropped and counted. An event leaves only when the broker acknowledges it; one handed out
// and not acknowledged when the connection goes is handed out again (at least once; the sequence
// number lets a reader drop a repeat). Not locked: its owner guards it.

#include "apps/orvantis/publisher/InstrumentEvents.h"

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

class EventQueue {
public:
    struct Entry {
        std::uint64_t sequence = 0;
        InstrumentEvent event;
        std::string time;
        // The id of its message while handed out; 0 when waiting.
        int id = 0;
        bool handedOut = false;
    };

    explicit EventQueue(std::size_t capacity);

    void Push(InstrumentEvent event, std::string time);
    // Copies of the waiting entries, oldest first, at most `count`, so that at most `count` are
    // handed out at once.
    std::vector<Entry> Waiting(std::size_t count) const;
    // Changes whenever the connection goes.
    std::uint64_t Generation() const { return m_generation; }
    // The entry went out as message `id` on the connection of `generation`; an entry that went out
    // on a connection that has gone since waits again.
    void HandedOut(std::uint64_t sequence, int id, std::uint64_t generation);
    // The entry it went out in is gone: wait again.
    void Refused(std::uint64_t sequence);
    void Acknowledged(int id);
    // The connection went: everything handed out waits again.
    void ConnectionLost();

    std::size_t Size() const { return m_entries.size(); }
    std::uint64_t Dropped() const { return m_dropped; }
    std::uint64_t Acknowledgements() const { return m_acknowledged; }

private:
    Entry* Find(std::uint64_t sequence);
    std::size_t HandedOutCount() const;

    std::size_t m_capacity;
    std::deque<Entry> m_entries;
    std::uint64_t m_nextSequence = 1;
    std::uint64_t m_dropped = 0;
    std::uint64_t m_acknowledged = 0;
    std::uint64_t m_generation = 0;
    // Acknowledgements that came before their entry was marked handed out.
    std::set<int> m_early;
};
