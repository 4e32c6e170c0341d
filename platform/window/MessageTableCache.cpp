/*
 * Answers a lookup the number slots could not, and stores the result, "no entry" included, so that
 * the next such lookup skips the walk. Commands have slots of their own keyed by wParam, other
 * messages taken by number go through Remember, and the rest are searched and not stored. A
 * colliding message overwrites a slot and nothing here clears one, so the entries of a chain must
 * not move or change once it has been searched.
 */
#include "platform/window/MessageTableCache.h"

#include "platform/window/MessageTable.h"

const MessageEntry* MessageTableCache::FindUnremembered(const MessageTable& table,
                                                        const Message& message) const {
    if (message.message == WM_COMMAND)
        return FindCommand(table, message);
    if (!TakesByNumber(message.message))
        return Search(table, message);
    return Remember(table, message);
}

const MessageEntry* MessageTableCache::Remember(const MessageTable& table, const Message& message) const {
    const MessageEntry* entry = Search(table, message);
    const auto address = reinterpret_cast<std::uintptr_t>(entry);
    // A null entry passes this test too, which is how "no entry" gets stored.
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

const MessageEntry* MessageTableCache::FindCommand(const MessageTable& table, const Message& message) const {
    const std::uint32_t key = CommandKeyOf(message);
    std::atomic<std::uint64_t>& slot = m_commandSlots[CommandSlotOf(key)];
    const std::uint64_t known = slot.load(std::memory_order_relaxed);
    // Key 0 with no entry would be all zeros, like an empty slot; the top bit tells them apart.
    if ((known & FilledCommandSlot) != 0 && static_cast<std::uint32_t>(known) == key)
        return EntryAt(table, (known & ~FilledCommandSlot) >> 32);
    std::uint64_t depth = 0;
    for (const MessageTable* current = &table; current != nullptr; current = current->base, ++depth) {
        for (std::size_t index = 0; index < current->entries.size(); ++index) {
            if (!current->entries[index].Matches(message))
                continue;
            // The entry at index 3 one table down gives (1 << 16 | 3) + 1 = 65540; EntryAt takes
            // the 1 off again and splits the rest into depth 1 and index 3.
            const std::uint64_t place = (depth << PlaceIndexBits | index) + 1;
            if (index >> PlaceIndexBits == 0 && place < PlaceLimit)
                slot.store(FilledCommandSlot | place << 32 | key, std::memory_order_relaxed);
            return &current->entries[index];
        }
    }
    slot.store(FilledCommandSlot | key, std::memory_order_relaxed);
    return nullptr;
}

const MessageEntry* MessageTableCache::EntryAt(const MessageTable& table, std::uint64_t place) {
    if (place == 0)
        return nullptr;
    --place;
    const MessageTable* holder = &table;
    for (std::uint64_t depth = place >> PlaceIndexBits; depth > 0; --depth)
        holder = holder->base;
    return &holder->entries[place & ((std::uint64_t{1} << PlaceIndexBits) - 1)];
}
