#include "host/sharedstatus/CShareMem.h"

#include <algorithm>
#include <cstring>
#include <span>

struct CShareMem::Header {
    std::uint32_t format;
    std::uint32_t version;
    std::uint32_t maxItems;
    std::uint32_t dataSize;
    std::uint32_t itemCount;
    std::uint32_t reserved;
    std::uint64_t stamp;
};

struct CShareMem::DirectoryEntry {
    std::int32_t number;
    std::uint32_t kind;
    std::uint32_t offset;
    std::uint32_t size;
};

namespace {

constexpr std::uint32_t FormatTag = 0x534D4853; // "SHMS"
constexpr std::uint32_t FormatVersion = 1;
// Far beyond any status block; keeps the block size well inside 32-bit offsets.
constexpr int MaxDeclaredSize = 1 << 24;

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
    return "unknown";
}

std::size_t ClampedSize(int value) {
    return value > 0 && value <= MaxDeclaredSize ? static_cast<std::size_t>(value) : 0;
}

} // namespace

CShareMem::CShareMem(LPCTSTR blockName, int dataSize, int maxItems, Access access)
    : blockName_(blockName != nullptr ? blockName : "")
    , dataSize_(ClampedSize(dataSize))
    , maxItems_(ClampedSize(maxItems))
    , access_(access)
    , block_(SharedMemory::Attach(blockName_)) {}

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

BOOL CShareMem::Declare(int item, ItemKind kind, int textSize) {
    if (published_)
        return Fail("item " + std::to_string(item) + " declared after block " + blockName_ +
                    " was published");
    if (PositionOf(item) != NotDeclared)
        return Fail("item " + std::to_string(item) + " is already declared");
    if (items_.size() >= maxItems_)
        return Fail("block " + blockName_ + " holds at most " + std::to_string(maxItems_) + " items");
    const std::size_t slotSize = SlotSize(kind, textSize);
    if (slotSize > dataSize_ - dataUsed_)
        return Fail("item " + std::to_string(item) + " does not fit in block " + blockName_);
    const std::uint32_t valueSize = kind == ItemKind::String ? static_cast<std::uint32_t>(textSize) : 4;
    items_.push_back({item, kind, static_cast<std::uint32_t>(dataUsed_), valueSize});
    if (item >= 0 && item < MaxDirectNumber) {
        if (byNumber_.size() <= static_cast<std::size_t>(item))
            byNumber_.resize(static_cast<std::size_t>(item) + 1, NotDeclared);
        byNumber_[static_cast<std::size_t>(item)] = items_.size() - 1;
    }
    dataUsed_ += slotSize;
    slot_.resize(std::max(slot_.size(), slotSize));
    stampStale_ = true;
    return TRUE;
}

template <typename Number> BOOL CShareMem::GetNumber(int item, ItemKind kind, Number& value) {
    value = 0;
    const Item* found = Find(item, kind);
    const SlotRead read = found != nullptr ? ReadSlot(*found, sizeof value) : SlotRead::Failed;
    if (read != SlotRead::Failed)
        std::memcpy(&value, slot_.data() + StampSize, sizeof value);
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
    buffer[0] = '\0';
    const Item* found = Find(item, ItemKind::String);
    const SlotRead read = found != nullptr ? ReadSlot(*found, found->size) : SlotRead::Failed;
    if (read == SlotRead::Failed)
        return FALSE;
    const char* text = reinterpret_cast<const char*>(slot_.data() + StampSize);
    const std::size_t length = std::min(strnlen(text, found->size), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return read == SlotRead::Current;
}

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
    return WriteSlot(*found, source, strnlen(source, found->size - 1));
}

BOOL CShareMem::Publish() {
    return EnsurePublished();
}

BOOL CShareMem::Remove() {
    if (access_ != Access::Write)
        return Fail("block " + blockName_ + " is removed only by its writer");
    if (!published_)
        block_ = SharedMemory::Create(blockName_, BlockSize());
    published_ = false;
    const bool removed = block_.Unlink();
    block_ = SharedMemory::Attach(blockName_);
    return removed || Fail(block_.LastError());
}

BOOL CShareMem::CheckLayout() {
    Header header{};
    if (!block_.ReadValue(0, header))
        return Fail("block " + blockName_ + " cannot be read: " + block_.LastError());
    if (header.format != FormatTag || header.version != FormatVersion)
        return Fail("block " + blockName_ + " has an unknown format");
    if (header.maxItems != maxItems_ || header.dataSize != dataSize_)
        return Fail("block " + blockName_ + " was made for " + std::to_string(header.maxItems) +
                    " items in " + std::to_string(header.dataSize) + " bytes");
    std::vector<DirectoryEntry> directory(std::min<std::size_t>(header.itemCount, maxItems_));
    if (!block_.Read(DirectoryOffset(), std::as_writable_bytes(std::span(directory))))
        return Fail("block " + blockName_ + " cannot be read: " + block_.LastError());
    for (std::size_t i = 0; i < std::min(directory.size(), items_.size()); ++i) {
        const DirectoryEntry& theirs = directory[i];
        const Item& ours = items_[i];
        const auto theirKind = static_cast<ItemKind>(theirs.kind);
        if (theirs.number != ours.number || theirKind != ours.kind || theirs.size != ours.size)
            return Fail("declaration " + std::to_string(i + 1) + " is " + KindName(ours.kind) + " item " +
                        std::to_string(ours.number) + " here, " + KindName(theirKind) + " item " +
                        std::to_string(theirs.number) + " in the writer");
    }
    if (header.itemCount != items_.size())
        return Fail("the writer declared " + std::to_string(header.itemCount) + " items, this reader " +
                    std::to_string(items_.size()));
    return TRUE;
}

const CShareMem::Item* CShareMem::Find(int item, ItemKind kind) {
    const std::size_t position = PositionOf(item);
    if (position == NotDeclared) {
        Fail("item " + std::to_string(item) + " is not declared");
        return nullptr;
    }
    const Item& declared = items_[position];
    if (declared.kind != kind) {
        Fail("item " + std::to_string(item) + " is a " + KindName(declared.kind) + " item");
        return nullptr;
    }
    return &declared;
}

// Every poll looks items up by number: small numbers (all the host's) by index, any other by a search.
std::size_t CShareMem::PositionOf(int item) const {
    if (item >= 0 && static_cast<std::size_t>(item) < byNumber_.size())
        return byNumber_[static_cast<std::size_t>(item)];
    if (item >= 0 && item < MaxDirectNumber)
        return NotDeclared;
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const Item& declared) { return declared.number == item; });
    return found == items_.end() ? NotDeclared : static_cast<std::size_t>(found - items_.begin());
}

CShareMem::SlotRead CShareMem::ReadSlot(const Item& item, std::size_t valueBytes) {
    const std::span<std::byte> bytes(slot_.data(), StampSize + valueBytes);
    if (!block_.Read(DataOffset() + item.offset, bytes)) {
        Fail(block_.LastError());
        // A writer that died or hangs mid-write holds the block: the value read before stands in.
        return block_.WasBusy() && RecallSlot(item, bytes) ? SlotRead::LastKnown : SlotRead::Failed;
    }
    if (!HasOurStamp(bytes.data())) {
        Fail("block " + blockName_ + " was published with other items");
        return SlotRead::Failed;
    }
    RememberSlot(item, bytes);
    return SlotRead::Current;
}

bool CShareMem::HasOurStamp(const std::byte* slot) {
    std::uint64_t stamp = 0;
    std::memcpy(&stamp, slot, sizeof stamp);
    return stamp == Stamp();
}

void CShareMem::RememberSlot(const Item& item, std::span<const std::byte> bytes) {
    if (lastRead_.size() < dataUsed_)
        lastRead_.resize(dataUsed_);
    std::copy(bytes.begin(), bytes.end(), lastRead_.begin() + item.offset);
}

// A slot never read, or read under other declarations, carries no stamp of ours.
bool CShareMem::RecallSlot(const Item& item, std::span<std::byte> bytes) {
    if (lastRead_.size() < item.offset + bytes.size() || !HasOurStamp(lastRead_.data() + item.offset))
        return false;
    std::copy_n(lastRead_.begin() + item.offset, bytes.size(), bytes.begin());
    return true;
}

BOOL CShareMem::WriteSlot(const Item& item, const void* value, std::size_t valueBytes) {
    if (!EnsurePublished())
        return FALSE;
    const std::size_t slotBytes = StampSize + item.size;
    const std::uint64_t stamp = Stamp();
    std::memcpy(slot_.data(), &stamp, StampSize);
    std::memcpy(slot_.data() + StampSize, value, valueBytes);
    std::fill(slot_.begin() + static_cast<std::ptrdiff_t>(StampSize + valueBytes),
              slot_.begin() + static_cast<std::ptrdiff_t>(slotBytes), std::byte{0});
    const std::span<const std::byte> bytes(slot_.data(), slotBytes);
    if (block_.Write(DataOffset() + item.offset, bytes))
        return TRUE;
    // Someone removed the block: publish it again, as a restarted writer would.
    if (block_.IsAttached())
        return Fail(block_.LastError());
    published_ = false;
    if (!EnsurePublished() || !block_.Write(DataOffset() + item.offset, bytes))
        return Fail(block_.LastError());
    return TRUE;
}

BOOL CShareMem::EnsurePublished() {
    if (access_ != Access::Write)
        return Fail("block " + blockName_ + " is open for reading only");
    if (published_)
        return TRUE;
    if (maxItems_ == 0 || dataSize_ == 0)
        return Fail("block " + blockName_ + " has no room for items");
    block_ = SharedMemory::Create(blockName_, BlockSize());
    if (!block_.IsAttached())
        return Fail(block_.LastError());
    if (!PublishedLayoutMatches() && !WriteLayout())
        return Fail(block_.LastError());
    published_ = true;
    return TRUE;
}

bool CShareMem::PublishedLayoutMatches() {
    const std::vector<std::byte> expected = LayoutBytes(Stamp());
    std::vector<std::byte> present(expected.size());
    return block_.Read(0, present) && present == expected;
}

// One write of the whole block, so a reader sees either the old block or the new one.
bool CShareMem::WriteLayout() {
    const std::uint64_t stamp = Stamp();
    std::vector<std::byte> image = LayoutBytes(stamp);
    image.resize(BlockSize());
    for (const Item& item : items_)
        std::memcpy(image.data() + DataOffset() + item.offset, &stamp, StampSize);
    return block_.Write(0, image);
}

std::vector<std::byte> CShareMem::LayoutBytes(std::uint64_t stamp) const {
    const Header header{FormatTag,
                        FormatVersion,
                        static_cast<std::uint32_t>(maxItems_),
                        static_cast<std::uint32_t>(dataSize_),
                        static_cast<std::uint32_t>(items_.size()),
                        0,
                        stamp};
    std::vector<std::byte> bytes(sizeof header + items_.size() * sizeof(DirectoryEntry));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::byte* entry = bytes.data() + sizeof header;
    for (const Item& item : items_) {
        const DirectoryEntry written{item.number, static_cast<std::uint32_t>(item.kind), item.offset,
                                     item.size};
        std::memcpy(entry, &written, sizeof written);
        entry += sizeof written;
    }
    return bytes;
}

std::uint64_t CShareMem::Stamp() {
    if (stampStale_) {
        const std::uint64_t hash = Fnv1a(LayoutBytes(0));
        // A zeroed slot must never pass for a published one.
        stamp_ = hash != 0 ? hash : 1;
        stampStale_ = false;
    }
    return stamp_;
}

std::size_t CShareMem::DirectoryOffset() const {
    return sizeof(Header);
}

std::size_t CShareMem::DataOffset() const {
    return DirectoryOffset() + maxItems_ * sizeof(DirectoryEntry);
}

std::size_t CShareMem::BlockSize() const {
    return DataOffset() + dataSize_;
}

BOOL CShareMem::Fail(std::string reason) {
    lastError_ = std::move(reason);
    return FALSE;
}
