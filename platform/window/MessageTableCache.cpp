#include "platform/window/MessageTableCache.h"

#include "platform/window/MessageTable.h"

const MessageEntry* MessageTableCache::Remember(const MessageTable& table, const Message& message) const {
    const MessageEntry* entry = Search(table, message);
    const auto address = reinterpret_cast<std::uintptr_t>(entry);
    if ((address & ~EntryMask) == 0)
        m_slots[SlotOf(message.message)].store(TagOf(message.message) << EntryBits | address,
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
