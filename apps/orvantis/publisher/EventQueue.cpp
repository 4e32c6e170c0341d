#include "apps/orvantis/publisher/EventQueue.h"

#include <algorithm>

namespace {

constexpr std::size_t kEarlyLimit = 64;

} // namespace

EventQueue::EventQueue(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)) {}

void EventQueue::Push(InstrumentEvent event, std::string time) {
    if (entries_.size() >= capacity_) {
        entries_.pop_front();
        ++dropped_;
    }
    entries_.push_back({nextSequence_++, std::move(event), std::move(time)});
}

std::size_t EventQueue::HandedOutCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handedOut; }));
}

std::vector<EventQueue::Entry> EventQueue::Waiting(std::size_t count) const {
    std::vector<Entry> waiting;
    std::size_t out = HandedOutCount();
    for (const Entry& entry : entries_) {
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
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [sequence](const Entry& e) { return e.sequence == sequence; });
    return found != entries_.end() ? &*found : nullptr;
}

void EventQueue::HandedOut(std::uint64_t sequence, int id, std::uint64_t generation) {
    if (generation != generation_)
        return;
    if (early_.erase(id) != 0) {
        std::erase_if(entries_, [sequence](const Entry& e) { return e.sequence == sequence; });
        ++acknowledged_;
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
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [id](const Entry& e) { return e.handedOut && e.id == id; });
    if (found == entries_.end()) {
        if (early_.size() < kEarlyLimit)
            early_.insert(id);
        return;
    }
    entries_.erase(found);
    ++acknowledged_;
}

void EventQueue::ConnectionLost() {
    for (Entry& entry : entries_) {
        entry.handedOut = false;
        entry.id = 0;
    }
    early_.clear();
    ++generation_;
}
