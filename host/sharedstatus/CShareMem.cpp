/*
 * Keeps numbered values in a named shared memory block that one side writes and others read.
 * Declarations build m_items and fix each slot's offset; the first write or Publish then creates
 * the block and lays down header, directory and stamps. After that a SetValue looks up its item,
 * assembles a slot in the scratch buffer m_slot and writes it, while a GetValue reads a slot into
 * the same buffer and checks its stamp before using the value. Failures pass through Fail, which
 * leaves the reason in m_lastError.
 */
#include "host/sharedstatus/CShareMem.h"

#include <algorithm>
#include <cstring>
#include <span>

// Copied byte for byte into the block, so field order and widths are part of the shared format.
// Six 32-bit fields take 24 bytes, which puts stamp on an 8-byte boundary with no padding; padding
// bytes would have no fixed value and would upset the hash and the layout comparison.
struct CShareMem::Header {
    std::uint32_t format;
    std::uint32_t version;
    std::uint32_t maxItems;
    std::uint32_t dataSize;
    std::uint32_t itemCount;
    std::uint32_t reserved;
    std::uint64_t stamp;
};

// Sixteen bytes without padding, for the same reason as Header. offset counts from the start of
// the data area, not of the block.
struct CShareMem::DirectoryEntry {
    std::int32_t number;
    std::uint32_t kind;
    std::uint32_t offset;
    std::uint32_t size;
};

namespace {

constexpr std::uint32_t FormatTag = 0x534D4853; // "SHMS"
// Part of the hashed bytes as well as of the header, so programs built with different versions
// compute different stamps and refuse each other's slots.
constexpr std::uint32_t FormatVersion = 1;
// Far beyond any status block; keeps the block size well inside 32-bit offsets.
constexpr int MaxDeclaredSize = 1 << 24;

// The 64-bit FNV-1a hash: xor in a byte, then multiply, letting the product wrap. Writer and
// reader each compute it for themselves, so they agree only while both use the same steps and
// constants.
std::uint64_t Fnv1a(std::span<const std::byte> bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::byte b : bytes) {
        hash ^= static_cast<std::uint64_t>(b);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

const char* KindName(CShareMem::ItemKind kind) {
    switch (kind) {
    case CShareMem::ItemKind::Integer:
        return "integer";
    case CShareMem::ItemKind::Float:
        return "real";
    case CShareMem::ItemKind::String:
        return "text";
    }
    // Reached when CheckLayout casts a number from a block's directory that matches no enumerator.
    return "unknown";
}

// An unusable size becomes 0 instead of a huge unsigned number. With 0 in either size, Declare
// refuses every item and EnsurePublished refuses to create the block.
std::size_t ClampedSize(int value) {
    return value > 0 && value <= MaxDeclaredSize ? static_cast<std::size_t>(value) : 0;
}

} // namespace

// Even a writer only attaches here; creating the block waits until the declarations are complete.
// m_block is initialised from m_blockName, so the name has to stay declared before it in the
// class.
CShareMem::CShareMem(LPCTSTR blockName, int dataSize, int maxItems, Access access)
    : m_blockName(blockName != nullptr ? blockName : "")
    , m_dataSize(ClampedSize(dataSize))
    , m_maxItems(ClampedSize(maxItems))
    , m_access(access)
    , m_block(SharedMemory::Attach(m_blockName)) {}

CShareMem::~CShareMem() = default;

BOOL CShareMem::CreateInteger(int item) {
    return Declare(item, ItemKind::Integer, 0);
}

BOOL CShareMem::CreateFloat(int item) {
    return Declare(item, ItemKind::Float, 0);
}

BOOL CShareMem::CreateString(int item, int size) {
    if (size < 1 || size > MaxDeclaredSize)
        return Fail("text item " + std::to_string(item) + " needs a size of at least 1");
    return Declare(item, ItemKind::String, size);
}

// Appends one item behind those already declared. The checks come before any change, so a refused
// declaration leaves the layout as it was. Integer 1 followed by text 2 of size 256 gives a
// 16-byte slot at offset 0 and a 264-byte slot at offset 16, leaving m_dataUsed at 280.
BOOL CShareMem::Declare(int item, ItemKind kind, int textSize) {
    if (m_published)
        return Fail("item " + std::to_string(item) + " declared after block " + m_blockName +
                    " was published");
    if (PositionOf(item) != NotDeclared)
        return Fail("item " + std::to_string(item) + " is already declared");
    if (m_items.size() >= m_maxItems)
        return Fail("block " + m_blockName + " holds at most " + std::to_string(m_maxItems) + " items");
    const std::size_t slotSize = SlotSize(kind, textSize);
    // m_dataUsed never exceeds m_dataSize, so this subtraction cannot wrap; adding the sizes first
    // is not needed.
    if (slotSize > m_dataSize - m_dataUsed)
        return Fail("item " + std::to_string(item) + " does not fit in block " + m_blockName);
    // The directory records the value's own size, while m_dataUsed advances by the slot size,
    // which includes the stamp and the rounding.
    const std::uint32_t valueSize = kind == ItemKind::String ? static_cast<std::uint32_t>(textSize) : 4;
    m_items.push_back({item, kind, static_cast<std::uint32_t>(m_dataUsed), valueSize});
    // Negative numbers and those from MaxDirectNumber up stay out of the index, which bounds its
    // size. Declaring 5 first grows it to six entries, with 0 to 4 marked NotDeclared.
    if (item >= 0 && item < MaxDirectNumber) {
        if (m_byNumber.size() <= static_cast<std::size_t>(item))
            m_byNumber.resize(static_cast<std::size_t>(item) + 1, NotDeclared);
        m_byNumber[static_cast<std::size_t>(item)] = m_items.size() - 1;
    }
    m_dataUsed += slotSize;
    // The scratch buffer always fits the largest declared slot, so ReadSlot and WriteSlot can use
    // it without sizing it.
    m_slot.resize(std::max(m_slot.size(), slotSize));
    m_stampStale = true;
    return TRUE;
}

// value is cleared first, so each failure leaves 0. A last known value is copied out as well but
// still answers FALSE, which lets the caller use it while knowing that it is not current.
template <typename Number> BOOL CShareMem::GetNumber(int item, ItemKind kind, Number& value) {
    value = 0;
    const Item* found = Find(item, kind);
    const SlotRead read = found != nullptr ? ReadSlot(*found, sizeof value) : SlotRead::Failed;
    if (read != SlotRead::Failed)
        std::memcpy(&value, m_slot.data() + StampSize, sizeof value);
    return read == SlotRead::Current;
}

BOOL CShareMem::GetValue(int item, int& value) {
    return GetNumber(item, ItemKind::Integer, value);
}

BOOL CShareMem::GetValue(int item, float& value) {
    return GetNumber(item, ItemKind::Float, value);
}

BOOL CShareMem::GetValue(int item, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return Fail("no buffer for text item " + std::to_string(item));
    // Emptied before the lookup, so the caller gets a terminated text on the failures below too.
    buffer[0] = '\0';
    const Item* found = Find(item, ItemKind::String);
    const SlotRead read = found != nullptr ? ReadSlot(*found, found->size) : SlotRead::Failed;
    if (read == SlotRead::Failed)
        return FALSE;
    const char* text = reinterpret_cast<const char*>(m_slot.data() + StampSize);
    // The scan stops at the item's size even if the slot holds no terminator, and one byte of the
    // buffer is kept for the zero: 255 characters read into a buffer of 10 give 9.
    const std::size_t length = std::min(strnlen(text, found->size), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return read == SlotRead::Current;
}

// The overload decides the kind that Find demands, so an int passed for a real item fails; it is
// not converted.
BOOL CShareMem::SetValue(int item, int value) {
    const Item* found = Find(item, ItemKind::Integer);
    return found != nullptr && WriteSlot(*found, &value, sizeof value);
}

BOOL CShareMem::SetValue(int item, float value) {
    const Item* found = Find(item, ItemKind::Float);
    return found != nullptr && WriteSlot(*found, &value, sizeof value);
}

BOOL CShareMem::SetValue(int item, LPCTSTR text) {
    const Item* found = Find(item, ItemKind::String);
    if (found == nullptr)
        return FALSE;
    const char* source = text != nullptr ? text : "";
    // Stopping at size - 1 leaves at least one byte for WriteSlot to fill with zero, which
    // terminates the text. A null text is stored as an empty one.
    return WriteSlot(*found, source, strnlen(source, found->size - 1));
}

BOOL CShareMem::Publish() {
    return EnsurePublished();
}

BOOL CShareMem::Remove() {
    if (m_access != Access::Write)
        return Fail("block " + m_blockName + " is removed only by its writer");
    // Before publishing, this object has only tried to attach, so it takes hold of the block by
    // name first and then unlinks it.
    if (!m_published)
        m_block = SharedMemory::Create(m_blockName, BlockSize());
    // Clearing the flag lets a later SetValue publish again, and also lets further items be
    // declared.
    m_published = false;
    const bool removed = m_block.Unlink();
    m_block = SharedMemory::Attach(m_blockName);
    return removed || Fail(m_block.LastError());
}

// Compares from coarse to fine, so LastError names the first difference found: format, then sizes,
// then single declarations, then the item count.
BOOL CShareMem::CheckLayout() {
    Header header{};
    if (!m_block.ReadValue(0, header))
        return Fail("block " + m_blockName + " cannot be read: " + m_block.LastError());
    if (header.format != FormatTag || header.version != FormatVersion)
        return Fail("block " + m_blockName + " has an unknown format");
    if (header.maxItems != m_maxItems || header.dataSize != m_dataSize)
        return Fail("block " + m_blockName + " was made for " + std::to_string(header.maxItems) +
                    " items in " + std::to_string(header.dataSize) + " bytes");
    // itemCount comes from the block; limiting it to m_maxItems keeps the allocation and the read
    // within the directory.
    std::vector<DirectoryEntry> directory(std::min<std::size_t>(header.itemCount, m_maxItems));
    if (!m_block.Read(DirectoryOffset(), std::as_writable_bytes(std::span(directory))))
        return Fail("block " + m_blockName + " cannot be read: " + m_block.LastError());
    // The common part is compared before the counts, so a differing declaration is reported in
    // preference to a mere difference in number. Offsets need no test, as they follow from the
    // kinds and sizes of the items before.
    for (std::size_t i = 0; i < std::min(directory.size(), m_items.size()); ++i) {
        const DirectoryEntry& theirs = directory[i];
        const Item& ours = m_items[i];
        const auto theirKind = static_cast<ItemKind>(theirs.kind);
        if (theirs.number != ours.number || theirKind != ours.kind || theirs.size != ours.size)
            return Fail("declaration " + std::to_string(i + 1) + " is " + KindName(ours.kind) + " item " +
                        std::to_string(ours.number) + " here, " + KindName(theirKind) + " item " +
                        std::to_string(theirs.number) + " in the writer");
    }
    if (header.itemCount != m_items.size())
        return Fail("the writer declared " + std::to_string(header.itemCount) + " items, this reader " +
                    std::to_string(m_items.size()));
    return TRUE;
}

// The pointer leads into m_items, so it holds only until another declaration makes the vector
// grow.
const CShareMem::Item* CShareMem::Find(int item, ItemKind kind) {
    const std::size_t position = PositionOf(item);
    if (position == NotDeclared) {
        Fail("item " + std::to_string(item) + " is not declared");
        return nullptr;
    }
    const Item& declared = m_items[position];
    if (declared.kind != kind) {
        Fail("item " + std::to_string(item) + " is a " + KindName(declared.kind) + " item");
        return nullptr;
    }
    return &declared;
}

// Every poll looks items up by number: small numbers (all the host's) by index, any other by a search.
std::size_t CShareMem::PositionOf(int item) const {
    if (item >= 0 && static_cast<std::size_t>(item) < m_byNumber.size())
        return m_byNumber[static_cast<std::size_t>(item)];
    // Declare would have grown the index for such a number, so being past its end already means
    // undeclared and the search can be skipped.
    if (item >= 0 && item < MaxDirectNumber)
        return NotDeclared;
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const Item& declared) { return declared.number == item; });
    return found == m_items.end() ? NotDeclared : static_cast<std::size_t>(found - m_items.begin());
}

// Stamp and value come from a single read, so they belong to the same write. The result stays in
// m_slot for the caller to copy out before the next slot operation.
CShareMem::SlotRead CShareMem::ReadSlot(const Item& item, std::size_t valueBytes) {
    const std::span<std::byte> bytes(m_slot.data(), StampSize + valueBytes);
    if (!m_block.Read(DataOffset() + item.offset, bytes)) {
        Fail(m_block.LastError());
        // A writer that died or hangs mid-write holds the block: the value read before stands in.
        return m_block.WasBusy() && RecallSlot(item, bytes) ? SlotRead::LastKnown : SlotRead::Failed;
    }
    if (!HasOurStamp(bytes.data())) {
        Fail("block " + m_blockName + " was published with other items");
        return SlotRead::Failed;
    }
    // Only a slot that passed the stamp test is remembered, so RecallSlot cannot bring back
    // another layout's bytes.
    RememberSlot(item, bytes);
    return SlotRead::Current;
}

bool CShareMem::HasOurStamp(const std::byte* slot) {
    std::uint64_t stamp = 0;
    std::memcpy(&stamp, slot, sizeof stamp);
    return stamp == Stamp();
}

// m_lastRead uses the same offsets as the data area. Bytes added by resize are zero, and since
// Stamp never answers 0, a slot not yet read fails the test in RecallSlot.
void CShareMem::RememberSlot(const Item& item, std::span<const std::byte> bytes) {
    if (m_lastRead.size() < m_dataUsed)
        m_lastRead.resize(m_dataUsed);
    std::copy(bytes.begin(), bytes.end(), m_lastRead.begin() + item.offset);
}

// A slot never read, or read under other declarations, carries no stamp of ours.
bool CShareMem::RecallSlot(const Item& item, std::span<std::byte> bytes) {
    // The size test must come first, because it keeps HasOurStamp from reading past the end of
    // m_lastRead.
    if (m_lastRead.size() < item.offset + bytes.size() || !HasOurStamp(m_lastRead.data() + item.offset))
        return false;
    std::copy_n(m_lastRead.begin() + item.offset, bytes.size(), bytes.begin());
    return true;
}

// Builds stamp, value and zero fill in m_slot and sends them in one write, so a reader cannot pair
// a new stamp with an old value. The fill also clears what an earlier slot left in the buffer:
// "ab" in a text of size 4 is followed by two zero bytes.
BOOL CShareMem::WriteSlot(const Item& item, const void* value, std::size_t valueBytes) {
    if (!EnsurePublished())
        return FALSE;
    const std::size_t slotBytes = StampSize + item.size;
    const std::uint64_t stamp = Stamp();
    std::memcpy(m_slot.data(), &stamp, StampSize);
    std::memcpy(m_slot.data() + StampSize, value, valueBytes);
    std::fill(m_slot.begin() + static_cast<std::ptrdiff_t>(StampSize + valueBytes),
              m_slot.begin() + static_cast<std::ptrdiff_t>(slotBytes), std::byte{0});
    const std::span<const std::byte> bytes(m_slot.data(), slotBytes);
    if (m_block.Write(DataOffset() + item.offset, bytes))
        return TRUE;
    // Someone removed the block: publish it again, as a restarted writer would.
    if (m_block.IsAttached())
        return Fail(m_block.LastError());
    // Without this, EnsurePublished would return at once. Publishing works in buffers of its own,
    // so bytes still holds the slot for the second attempt; the other items read as zero if the
    // layout had to be written anew.
    m_published = false;
    if (!EnsurePublished() || !m_block.Write(DataOffset() + item.offset, bytes))
        return Fail(m_block.LastError());
    return TRUE;
}

BOOL CShareMem::EnsurePublished() {
    if (m_access != Access::Write)
        return Fail("block " + m_blockName + " is open for reading only");
    if (m_published)
        return TRUE;
    if (m_maxItems == 0 || m_dataSize == 0)
        return Fail("block " + m_blockName + " has no room for items");
    m_block = SharedMemory::Create(m_blockName, BlockSize());
    if (!m_block.IsAttached())
        return Fail(m_block.LastError());
    // WriteLayout runs only when the comparison fails, because it zeroes all values; a restarted
    // writer with the same declarations therefore finds its values intact.
    if (!PublishedLayoutMatches() && !WriteLayout())
        return Fail(m_block.LastError());
    m_published = true;
    return TRUE;
}

// Compares the header and the declared directory entries byte for byte. A failed read counts as no
// match, which leads to a fresh layout.
bool CShareMem::PublishedLayoutMatches() {
    const std::vector<std::byte> expected = LayoutBytes(Stamp());
    std::vector<std::byte> present(expected.size());
    return m_block.Read(0, present) && present == expected;
}

// One write of the whole block, so a reader sees either the old block or the new one.
bool CShareMem::WriteLayout() {
    const std::uint64_t stamp = Stamp();
    std::vector<std::byte> image = LayoutBytes(stamp);
    // The added bytes are zero: the unused directory entries and all the values.
    image.resize(BlockSize());
    // Stamping each slot now makes an item that has not been set read as 0 or empty text; without
    // a stamp it would be refused as foreign.
    for (const Item& item : m_items)
        std::memcpy(image.data() + DataOffset() + item.offset, &stamp, StampSize);
    return m_block.Write(0, image);
}

// Gives the header and the declared entries only, 64 bytes for two items. The stamp is a parameter
// because Stamp hashes these bytes with 0 in that field, while the block carries the finished
// hash.
std::vector<std::byte> CShareMem::LayoutBytes(std::uint64_t stamp) const {
    const Header header{FormatTag,
                        FormatVersion,
                        static_cast<std::uint32_t>(m_maxItems),
                        static_cast<std::uint32_t>(m_dataSize),
                        static_cast<std::uint32_t>(m_items.size()),
                        0,
                        stamp};
    std::vector<std::byte> bytes(sizeof header + m_items.size() * sizeof(DirectoryEntry));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::byte* entry = bytes.data() + sizeof header;
    for (const Item& item : m_items) {
        const DirectoryEntry written{item.number, static_cast<std::uint32_t>(item.kind), item.offset,
                                     item.size};
        std::memcpy(entry, &written, sizeof written);
        entry += sizeof written;
    }
    return bytes;
}

// Cached because every slot read and write asks for it. The hash covers maxItems and dataSize too,
// so objects built with other sizes disagree even when their items are the same.
std::uint64_t CShareMem::Stamp() {
    if (m_stampStale) {
        const std::uint64_t hash = Fnv1a(LayoutBytes(0));
        // A zeroed slot must never pass for a published one.
        m_stamp = hash != 0 ? hash : 1;
        m_stampStale = false;
    }
    return m_stamp;
}

std::size_t CShareMem::DirectoryOffset() const {
    return sizeof(Header);
}

// Room is kept for all m_maxItems entries, so the data area's start does not depend on how many
// are declared. For 100 items it is 32 + 100 * 16 = 1632, and 4000 data bytes make a block of
// 5632.
std::size_t CShareMem::DataOffset() const {
    return DirectoryOffset() + m_maxItems * sizeof(DirectoryEntry);
}

std::size_t CShareMem::BlockSize() const {
    return DataOffset() + m_dataSize;
}

// Answers FALSE so that callers can record a reason and return in one statement. Success does not
// clear the text, so it has meaning only right after a failure.
BOOL CShareMem::Fail(std::string reason) {
    m_lastError = std::move(reason);
    return FALSE;
}
