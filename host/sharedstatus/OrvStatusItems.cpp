#include "host/sharedstatus/OrvStatusItems.h"

namespace {

constexpr int ItemCount =
    OrvStatusItems::IntegerCount + OrvStatusItems::FloatCount + OrvStatusItems::StringCount;
constexpr std::size_t DataSize =
    OrvStatusItems::IntegerCount * CShareMem::SlotSize(CShareMem::ItemKind::Integer, 0) +
    OrvStatusItems::FloatCount * CShareMem::SlotSize(CShareMem::ItemKind::Float, 0) +
    OrvStatusItems::StringCount *
        CShareMem::SlotSize(CShareMem::ItemKind::String, OrvStatusItems::StringSize);

} // namespace

OrvStatusItems::OrvStatusItems(CShareMem::Access access)
    : block_(BlockName, static_cast<int>(DataSize), ItemCount, access) {
    for (int item = 1; item <= IntegerCount; ++item)
        block_.CreateInteger(IntegerKey(item));
    for (int item = 1; item <= FloatCount; ++item)
        block_.CreateFloat(FloatKey(item));
    for (int item = 1; item <= StringCount; ++item)
        block_.CreateString(StringKey(item), StringSize);
}
