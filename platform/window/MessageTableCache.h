#pragma once
// What a class's message table chain answers for a message number, remembered after the first
// search: a message through a deep chain then costs one look instead of a walk over every entry.
// Only messages whose entry depends on the number alone are remembered; commands, notifications,
// reflected commands and notifications and registered numbers are searched every time. Slots are atomic, so
// tables shared by threads stay sound (a lost store costs a search).

#include "platform/base/Types.h"
#include "platform/window/WindowMessages.h"

#include <array>
#include <atomic>
#include <cstdint>

class MessageEntry;
struct Message;
struct MessageTable;

class MessageTableCache {
public:
    // True when the entry that takes `message` depends on its number alone.
    static bool Takes(UINT message) {
        return message < MIN_REGISTERED_MESSAGE && message != WM_COMMAND && message != WM_NOTIFY &&
               message != WM_REFLECT_BASE + WM_COMMAND && message != WM_REFLECT_BASE + WM_NOTIFY;
    }

    // The first entry of `table`'s chain that takes `message` (one Takes accepts), or nullptr.
    const MessageEntry* Find(const MessageTable& table, const Message& message) const;

    // The first entry of the chain that takes `message`, searched entry by entry.
    static const MessageEntry* Search(const MessageTable& table, const Message& message);

private:
    static constexpr std::size_t SlotCount = 32;
    static constexpr std::uint32_t NoEntry = 0;

    static std::size_t SlotOf(UINT message);
    // Where in the chain an entry sits: tables above `table` in the high half, index + 1 in the low.
    static std::uint32_t PlaceOf(const MessageTable& table, const MessageEntry* entry);
    static const MessageEntry* EntryAt(const MessageTable& table, std::uint32_t place);

    // The message number + 1 in the high word (0: empty slot), the entry's place in the low one.
    mutable std::array<std::atomic<std::uint64_t>, SlotCount> m_slots{};
};
