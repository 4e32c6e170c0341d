#pragma once
// The status records the kernel sends, as their wire bytes: the instrument record (3200 bytes) and the
// generic inlet record (2136 bytes), little-endian, texts zero-terminated in 512-byte fields, offset 0
// (the sender's class pointer) zero.

#include "apps/inletkernel/LcState.h"
#include "host/inlet/InstrumentRecordLayout.h"

#include <array>
#include <cstdint>

class KernelStatusRecords {
public:
    static constexpr std::size_t InstrumentRecordSize = InstrumentRecordLayout::Size;
    static constexpr std::size_t SystemRecordSize = 2136;
    static constexpr std::size_t TextFieldSize = InstrumentRecordLayout::TextFieldSize;

    using InstrumentRecord = std::array<std::uint8_t, InstrumentRecordSize>;
    using SystemRecord = std::array<std::uint8_t, SystemRecordSize>;

    static InstrumentRecord Instrument(const LcState& state);
    static SystemRecord System(const LcState& state);
};
