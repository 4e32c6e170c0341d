#pragma once
// What a class's message table chain answers for a message, remembered after the first search: a
// message through a deep chain then costs one look instead of a walk over every entry. Remembered are
// messages whose entry depends on the number alone, and commands (WM_COMMAND), whose entry depends on
// the low 32 bits of wParam alone (id and code: commands are routed through many tables, most of which
// have nothing for them). Notifications, reflected messages and registered numbers are searched every
// time. Slots are atomic, so tables shared by threads stay sound (a lost store costs a search).

#include "platform/base/Types.h"
#include "platform/window/MessageEntry.h"
#include "platform/window/WindowMessages.h"

#include <array>
#include <atomic>
#include <cstdint>

struct MessageTable;

class MessageTableCache {
public:
    // The first entry of `table`'s chain that takes `message`, or nullptr.
    const MessageEntry* Find(const MessageTable& table, const Message& message) const {
        // Only messages taken by number are ever in these slots: a match needs no other test.
        const std::uint64_t known = m_slots[SlotOf(message.message)].load(std::memory_order_relaxed);
        if ((known >> EntryBits) == TagOf(message.message))
            return reinterpret_cast<const MessageEntry*>(known & EntryMask);
        return FindUnremembered(table, message);
    }

    // The first entry of the chain that takes `message`, searched entry by entry.
    static const MessageEntry* Search(const MessageTable& table, const Message& message);

private:
    // True when the entry that takes `message` depends on its number alone.
    static bool TakesByNumber(UINT message) {
        return message < MIN_REGISTERED_MESSAGE && message != WM_NOTIFY &&
               message != WM_REFLECT_BASE + WM_COMMAND && message != WM_REFLECT_BASE + WM_NOTIFY;
    }

    static constexpr std::size_t SlotCount = 32;
    // A slot holds the message number + 1 above the entry's address (0: empty slot, address 0: no
    // entry); an entry at an address beyond EntryBits is searched every time.
    static constexpr unsigned EntryBits = 48;
    static constexpr std::uint64_t EntryMask = (std::uint64_t{1} << EntryBits) - 1;

    static std::size_t SlotOf(UINT message) { return (message * 0x9E3779B1u) >> 27 & (SlotCount - 1); }
    static std::uint64_t TagOf(UINT message) { return std::uint64_t{message} + 1; }
    const MessageEntry* FindUnremembered(const MessageTable& table, const Message& message) const;
    const MessageEntry* Remember(const MessageTable& table, const Message& message) const;

    // A command's slot holds, above its id and code, where its entry is in the chain (an
    // address does not fit beside them): how many base tables down and at which index, plus one
    // (0: no entry); the top bit marks a filled slot.
    static constexpr std::size_t CommandSlotCount = 64;
    static constexpr std::uint64_t FilledCommandSlot = std::uint64_t{1} << 63;
    static constexpr unsigned PlaceIndexBits = 16;
    static constexpr std::uint64_t PlaceLimit = std::uint64_t{1} << 31;

    static std::uint32_t CommandKeyOf(const Message& message) {
        return static_cast<std::uint32_t>(message.wParam);
    }
    static std::size_t CommandSlotOf(std::uint32_t key) {
        return (key * 0x9E3779B1u) >> 26 & (CommandSlotCount - 1);
    }
    const MessageEntry* FindCommand(const MessageTable& table, const Message& message) const;
    static const MessageEntry* EntryAt(const MessageTable& table, std::uint64_t place);

    mutable std::array<std::atomic<std::uint64_t>, SlotCount> m_slots{};
    mutable std::array<std::atomic<std::uint64_t>, CommandSlotCount> m_commandSlots{};
};
