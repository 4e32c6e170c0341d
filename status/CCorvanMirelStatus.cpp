/*
 * Maps the status record to and from its fixed wire block by way of one table of offsets and
 * member pointers. The two reading functions take a pointer and a byte count and can fail, while
 * the two writing functions work on a block whose size is part of its type and report no failure.
 * All four hand over the same table and WireSize or a block of that size, so a changed offset
 * alters reading and writing together.
 */
#include "status/CCorvanMirelStatus.h"

// Out of line, so that building a record runs the member initialisers once instead of first
// clearing the whole record.
CCorvanMirelStatus::CCorvanMirelStatus() = default;

RecordWireLayout<CCorvanMirelStatus>::Fields CCorvanMirelStatus::WireFields() {
    using R = CCorvanMirelStatus;
    // Offsets are wire positions, independent of the order of the members in the class. Each text
    // takes 512 bytes: notReadyInfo at 20 is followed by errorInfo at 20 + 512 = 532. The last
    // float at 3196 ends at 3200, which is WireSize.
    static constexpr RecordField<R> fields[] = {
        {4, &R::running},
        {8, &R::postRunning},
        {12, &R::notReady},
        {16, &R::error},
        {20, &R::notReadyInfo},
        {532, &R::errorInfo},
        {1044, &R::statusInfo},
        {1556, &R::stopText},
        {2068, &R::spareText1},
        {2580, &R::spareText2},
        {3092, &R::time},
        {3096, &R::purgePrime},
        {3100, &R::injectCycle},
        {3104, &R::sampleTemperature},
        {3108, &R::flow},
        {3112, &R::auxFlow},
        {3116, &R::percentA},
        {3120, &R::percentB},
        {3124, &R::percentC},
        {3128, &R::percentD},
        {3132, &R::pressure},
        {3136, &R::spareFloat1},
        {3140, &R::auxPressure},
        {3144, &R::spareFloat2},
        {3148, &R::pumpOn},
        {3152, &R::spareInt1},
        {3156, &R::spareInt2},
        {3160, &R::ventValve},
        {3164, &R::solventSelectValve},
        {3168, &R::injectorValve},
        {3172, &R::streamSelectValve},
        {3176, &R::divertValve},
        {3180, &R::lamp},
        {3184, &R::dadScan},
        {3188, &R::runActive},
        {3192, &R::columnTemperature},
        {3196, &R::spareFloat3},
    };
    return fields;
}

std::optional<CCorvanMirelStatus> CCorvanMirelStatus::FromWire(const void* bytes, std::size_t count) {
    return RecordWireLayout<CCorvanMirelStatus>::Read(WireFields(), WireSize, bytes, count);
}

BOOL CCorvanMirelStatus::AssignFromWire(const void* bytes, std::size_t count) {
    return RecordWireLayout<CCorvanMirelStatus>::ReadInto(WireFields(), WireSize, bytes, count, *this)
               ? TRUE
               : FALSE;
}

std::array<BYTE, CCorvanMirelStatus::WireSize> CCorvanMirelStatus::ToWire() const {
    return RecordWireLayout<CCorvanMirelStatus>::ToBlock(WireFields(), *this);
}

void CCorvanMirelStatus::WriteWire(std::span<BYTE, WireSize> block) const {
    RecordWireLayout<CCorvanMirelStatus>::Write(WireFields(), *this, block);
}
