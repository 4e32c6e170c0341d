/*
 * Sizes the status block for its full set of items and declares them in one fixed sequence:
 * integers, reals, texts.
 */
#include "host/sharedstatus/OrvStatusItems.h"

namespace {

constexpr int ItemCount =
    OrvStatusItems::IntegerCount + OrvStatusItems::FloatCount + OrvStatusItems::StringCount;
// Sum of the slots of all 320 items (128 + 128 + 64).
constexpr std::size_t DataSize =
    OrvStatusItems::IntegerCount * CShareMem::SlotSize(CShareMem::ItemKind::Integer, 0) +
    OrvStatusItems::FloatCount * CShareMem::SlotSize(CShareMem::ItemKind::Float, 0) +
    OrvStatusItems::StringCount *
        CShareMem::SlotSize(CShareMem::ItemKind::String, OrvStatusItems::StringSize);

} // namespace

OrvStatusItems::OrvStatusItems(CShareMem::Access access)
    : m_block(BlockName, static_cast<int>(DataSize), ItemCount, access) {
    for (int item = 1; item <= IntegerCount; ++item)
        m_block.CreateInteger(IntegerKey(item));
    // Real 1 becomes block item 1001 and text 1 becomes 2001, which keeps them apart from integer
    // 1.
    for (int item = 1; item <= FloatCount; ++item)
        m_block.CreateFloat(FloatKey(item));
    for (int item = 1; item <= StringCount; ++item)
        m_block.CreateString(StringKey(item), StringSize);
}
