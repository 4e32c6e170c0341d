#include "platform/window/MessageTableCache.h"

#include "platform/window/MessageTable.h"

const MessageEntry* MessageTableCache::Find(const MessageTable& table, const Message& message) const {
    std::atomic<std::uint64_t>& slot = m_slots[SlotOf(message.message)];
    const std::uint64_t known = slot.load(std::memory_order_relaxed);
    if ((known >> 32) == static_cast<std::uint64_t>(message.message) + 1)
        return EntryAt(table, static_cast<std::uint32_t>(known));
    const MessageEntry* entry = Search(table, message);
    slot.store((static_cast<std::uint64_t>(message.message) + 1) << 32 | PlaceOf(table, entry),
               std::memory_order_relaxed);
    return entry;
}

const MessageEntry* MessageTableCache::Search(const MessageTable& table, const Message& message) {
    for (const MessageTable* current = &table; current != nullptr; current = current->base) {
        for (const MessageEntry& entry : current->entries) {
            if (entry.Matches(message))
                return &entry;
        }
    }
    return nullptr;
}

std::size_t MessageTableCache::SlotOf(UINT message) {
    return (message * 0x9E3779B1u) >> 27 & (SlotCount - 1);
}

std::uint32_t MessageTableCache::PlaceOf(const MessageTable& table, const MessageEntry* entry) {
    if (entry == nullptr)
        return NoEntry;
    std::uint32_t depth = 0;
    for (const MessageTable* current = &table; current != nullptr; current = current->base, ++depth) {
        const MessageEntry* first = current->entries.data();
        if (entry >= first && entry < first + current->entries.size())
            return depth << 16 | static_cast<std::uint32_t>(entry - first + 1);
    }
    return NoEntry;
}

const MessageEntry* MessageTableCache::EntryAt(const MessageTable& table, std::uint32_t place) {
    if (place == NoEntry)
        return nullptr;
    const MessageTable* current = &table;
    for (std::uint32_t depth = place >> 16; depth > 0; --depth)
        current = current->base;
    return &current->entries[(place & 0xFFFF) - 1];
}
