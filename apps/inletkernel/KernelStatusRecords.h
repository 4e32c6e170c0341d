#pragma once
// The status records the kernel sends, as their wire bytes: the instrument record
// (InstrumentRecordLayout) and the generic inlet record (SystemRecordLayout), offset 0 (the sender's
// class pointer) zero.

#include "apps/inletkernel/LcState.h"
#include "host/inlet/InstrumentRecordLayout.h"

#include <array>
#include <cstdint>

class KernelStatusRecords {
public:
    using InstrumentRecord = std::array<std::uint8_t, InstrumentRecordLayout::Size>;
    using SystemRecord = std::array<std::uint8_t, SystemRecordLayout::Size>;

    static InstrumentRecord Instrument(const LcState& state);
    static SystemRecord System(const LcState& state);
};
