#pragma once
// What a class's message table chain answers for a message number, remembered after the first
// search: a message through a deep chain then costs one look instead of a walk over every entry.
// Only messages whose entry depends on the number alone are remembered; commands, notifications,
// reflected commands and notifications and registered numbers are searched every time. Slots are atomic, so
// tables shared by threads stay sound (a lost store costs a search).

#include "platform/base/Types.h"
#include "platform/window/MessageEntry.h"
#include "platform/window/WindowMessages.h"

#include <array>
#include <atomic>
#include <cstdint>

struct MessageTable;

class MessageTableCache {
public:
    // True when the entry that takes `message` depends on its number alone.
    static bool Takes(UINT message) {
        return message < MIN_REGISTERED_MESSAGE && message != WM_COMMAND && message != WM_NOTIFY &&
               message != WM_REFLECT_BASE + WM_COMMAND && message != WM_REFLECT_BASE + WM_NOTIFY;
    }

    // The first entry of `table`'s chain that takes `message` (one Takes accepts), or nullptr.
    const MessageEntry* Find(const MessageTable& table, const Message& message) const {
        const std::uint64_t known = m_slots[SlotOf(message.message)].load(std::memory_order_relaxed);
        if ((known >> EntryBits) == TagOf(message.message))
            return reinterpret_cast<const MessageEntry*>(known & EntryMask);
        return Remember(table, message);
    }

    // The first entry of the chain that takes `message`, searched entry by entry.
    static const MessageEntry* Search(const MessageTable& table, const Message& message);

private:
    static constexpr std::size_t SlotCount = 32;
    // A slot holds the message number + 1 above the entry's address (0: empty slot, address 0: no
    // entry); an entry at an address beyond EntryBits is searched every time.
    static constexpr unsigned EntryBits = 48;
    static constexpr std::uint64_t EntryMask = (std::uint64_t{1} << EntryBits) - 1;

    static std::size_t SlotOf(UINT message) { return (message * 0x9E3779B1u) >> 27 & (SlotCount - 1); }
    static std::uint64_t TagOf(UINT message) { return std::uint64_t{message} + 1; }
    const MessageEntry* Remember(const MessageTable& table, const Message& message) const;

    mutable std::array<std::atomic<std::uint64_t>, SlotCount> m_slots{};
};
