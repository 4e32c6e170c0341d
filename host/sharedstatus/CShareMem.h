#pragma once
// A shared block of numbered status items (integers, reals, texts) that one process writes and any
// number of processes of the session read. Writer and readers declare the same items in the same
// order; the order fixes where each item lives in the block.
//
// Construction values: `dataSize` is the number of bytes the item values may take in all (each item
// takes an 8-byte layout stamp plus its value, rounded up to 8 bytes: 16 for a number, 8 + size rounded
// up for a text); `maxItems` is the most items the block's directory holds. The status inlet block uses
// 4000 and 100.
//
// Block layout: a header (format, sizes, item count, layout stamp), the directory of maxItems entries
// (item number, kind, offset, size) and the data area. The stamp is a hash of the whole directory; the
// writer stores it beside every value, and a reader accepts a value only when that stamp equals the
// stamp of its own declarations. A reader whose declarations differ from the writer's therefore fails
// every read instead of reading another item's bytes.
//
// The writer publishes the block with its first SetValue (or Publish); items must be declared before.
// A writer that finds the same layout already published (a restart, or a second writer) keeps the
// values; any other block of the name is reset. A writer whose block was removed publishes it again
// with its next SetValue. Reads fail cleanly, giving 0, 0.0 or the empty text, while the block does
// not exist, for undeclared items, for an item of another kind, and on a layout mismatch. Each value
// is read whole (the platform's sequence lock). While a writer that died or hangs in the middle of a
// write holds the block, a read reports FALSE at once and gives the value this object last read of
// that item (0, 0.0 or the empty text when it has read none); the writer's next write, or a writer
// that starts again, mends the block. Not for use by several threads.
//
//     CShareMem writer("GLOBAL_STATUS_INLET", 4000, 100, CShareMem::Access::Write);
//     writer.CreateInteger(1);
//     writer.CreateString(2, 256);
//     writer.SetValue(1, 2);
//     CShareMem reader("GLOBAL_STATUS_INLET", 4000, 100);   // same declarations, then GetValue

#include "platform/base/Types.h"
#include "platform/system/SharedMemory.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CShareMem {
public:
    enum class Access { Read, Write };
    enum class ItemKind : std::uint32_t { Integer = 1, Float = 2, String = 3 };

    // The space one item takes in the data area.
    static constexpr std::size_t SlotSize(ItemKind kind, int textSize) {
        const std::size_t valueSize = kind == ItemKind::String ? static_cast<std::size_t>(textSize) : 4;
        return StampSize + (valueSize + 7) / 8 * 8;
    }

    CShareMem(LPCTSTR blockName, int dataSize, int maxItems, Access access = Access::Read);
    virtual ~CShareMem();
    CShareMem(const CShareMem&) = delete;
    CShareMem& operator=(const CShareMem&) = delete;

    // Declarations, in block order. FALSE for an item already declared, when the directory or the data
    // area is full, for a text size below 1, and on a writer that has already published.
    BOOL CreateInteger(int item);
    BOOL CreateFloat(int item);
    // `size` counts the terminating zero: a text of size 256 holds at most 255 characters.
    BOOL CreateString(int item, int size);

    BOOL GetValue(int item, int& value);
    BOOL GetValue(int item, float& value);
    // Copies at most size - 1 characters and always terminates (when size > 0).
    BOOL GetValue(int item, char* buffer, int size);

    // Writer only. A text longer than the item's size is cut.
    BOOL SetValue(int item, int value);
    BOOL SetValue(int item, float value);
    BOOL SetValue(int item, LPCTSTR text);

    // Writer only: makes the block exist with the declared items (zero until set).
    BOOL Publish();
    // Writer only: removes the block; readers fail from then on until a writer publishes again.
    BOOL Remove();
    // TRUE when the block exists and its directory is exactly this object's declarations; otherwise
    // LastError() says how they differ.
    BOOL CheckLayout();

    const std::string& BlockName() const { return m_blockName; }
    const std::string& LastError() const { return m_lastError; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }

private:
    static constexpr std::size_t StampSize = 8;

    struct Item {
        int number;
        ItemKind kind;
        std::uint32_t offset; // in the data area
        std::uint32_t size;   // value bytes (a text's declared size)
    };
    struct Header;
    struct DirectoryEntry;

    BOOL Declare(int item, ItemKind kind, int textSize);
    // How a slot was read into m_slot: from the block, or the last value read while a writer holds it.
    enum class SlotRead { Current, LastKnown, Failed };

    static constexpr int MaxDirectNumber = 4096;
    static constexpr std::size_t NotDeclared = static_cast<std::size_t>(-1);

    const Item* Find(int item, ItemKind kind);
    std::size_t PositionOf(int item) const;
    SlotRead ReadSlot(const Item& item, std::size_t valueBytes);
    bool HasOurStamp(const std::byte* slot);
    void RememberSlot(const Item& item, std::span<const std::byte> bytes);
    bool RecallSlot(const Item& item, std::span<std::byte> bytes);
    // An integer or real item; value is 0 when it cannot be read.
    template <typename Number> BOOL GetNumber(int item, ItemKind kind, Number& value);
    BOOL WriteSlot(const Item& item, const void* value, std::size_t valueBytes);
    BOOL EnsurePublished();
    bool PublishedLayoutMatches();
    bool WriteLayout();
    std::vector<std::byte> LayoutBytes(std::uint64_t stamp) const;
    std::uint64_t Stamp();
    std::size_t DirectoryOffset() const;
    std::size_t DataOffset() const;
    std::size_t BlockSize() const;
    BOOL Fail(std::string reason);

    std::string m_blockName;
    std::size_t m_dataSize;
    std::size_t m_maxItems;
    Access m_access;
    SharedMemory m_block;
    bool m_published = false;
    std::vector<Item> m_items;
    // Position in m_items by item number, for numbers below MaxDirectNumber.
    std::vector<std::size_t> m_byNumber;
    std::size_t m_dataUsed = 0;
    std::uint64_t m_stamp = 0;
    bool m_stampStale = true;          // declarations changed since m_stamp was computed
    std::vector<std::byte> m_slot;     // scratch for one slot
    std::vector<std::byte> m_lastRead; // the data area as this reader last read each slot whole
    std::string m_lastError;
};
