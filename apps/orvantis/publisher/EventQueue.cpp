/*
 * Holds events in sequence order, each waiting or handed out, until an acknowledgement removes it.
 * The owner copies entries with Waiting, publishes them, then reports each message id through
 * HandedOut, with the generation it read before publishing.
 */
#include "apps/orvantis/publisher/EventQueue.h"

#include <algorithm>

namespace {

constexpr std::size_t kEarlyLimit = 64;

} // namespace

EventQueue::EventQueue(std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1)) {}

void EventQueue::Push(InstrumentEvent event, std::string time) {
    if (m_entries.size() >= m_capacity) {
        m_entries.pop_front();
        ++m_dropped;
    }
    m_entries.push_back({m_nextSequence++, std::move(event), std::move(time)});
}

std::size_t EventQueue::HandedOutCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.handedOut; }));
}

std::vector<EventQueue::Entry> EventQueue::Waiting(std::size_t count) const {
    std::vector<Entry> waiting;
    std::size_t out = HandedOutCount();
    for (const Entry& entry : m_entries) {
        // Entries already out use up the count: with a count of 5 and 3 out, at most 2 copies are
        // returned.
        if (out >= count)
            break;
        if (!entry.handedOut) {
            waiting.push_back(entry);
            ++out;
        }
    }
    return waiting;
}

EventQueue::Entry* EventQueue::Find(std::uint64_t sequence) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [sequence](const Entry& e) { return e.sequence == sequence; });
    return found != m_entries.end() ? &*found : nullptr;
}

void EventQueue::HandedOut(std::uint64_t sequence, int id, std::uint64_t generation) {
    // The connection went while the message was being published, so its id means nothing on the
    // next one and the entry stays waiting.
    if (generation != m_generation)
        return;
    // The acknowledgement overtook this report, so the entry is finished and leaves at once.
    if (m_early.erase(id) != 0) {
        std::erase_if(m_entries, [sequence](const Entry& e) { return e.sequence == sequence; });
        ++m_acknowledged;
        return;
    }
    if (Entry* entry = Find(sequence)) {
        entry->handedOut = true;
        entry->id = id;
    }
}

void EventQueue::Refused(std::uint64_t sequence) {
    if (Entry* entry = Find(sequence)) {
        entry->handedOut = false;
        entry->id = 0;
    }
}

void EventQueue::Acknowledged(int id) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [id](const Entry& e) { return e.handedOut && e.id == id; });
    if (found == m_entries.end()) {
        if (m_early.size() < kEarlyLimit)
            m_early.insert(id);
        return;
    }
    m_entries.erase(found);
    ++m_acknowledged;
}

void EventQueue::ConnectionLost() {
    for (Entry& entry : m_entries) {
        entry.handedOut = false;
        entry.id = 0;
    }
    m_early.clear();
    // Makes a HandedOut call still on its way from the old connection have no effect.
    ++m_generation;
}
