/*
 * Lays out an LC state as the two fixed-size byte records that the publisher sends. Each builder
 * starts from an all-zero array, writes the shared head through PutCommonHead, and then puts its
 * own fields at the offsets of its own layout. The zero start matters: it terminates the texts and
 * gives a defined value to every byte that is not written. Numbers go through LittleEndian, so the
 * bytes do not depend on the machine's own order or on how a compiler pads a struct.
 */
#include "apps/inletkernel/KernelStatusRecords.h"

#include "platform/base/LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

namespace {

namespace Field = InstrumentRecordLayout;

// A flag takes a whole 32-bit integer in the record, 1 or 0, not a single byte.
void PutFlag(std::span<std::uint8_t> block, std::size_t offset, bool value) {
    LittleEndian::WriteInt32(block, offset, value ? 1 : 0);
}

// At most 511 characters, so the field stays terminated; the rest of the field is already zero.
void PutText(std::span<std::uint8_t> block, std::size_t offset, const std::string& text) {
    // A text of 600 characters is cut to 511 and the last byte of its field stays 0. An empty text
    // copies nothing and leaves the field all zero.
    const std::size_t count = std::min(text.size(), Field::TextFieldSize - 1);
    std::memcpy(block.data() + offset, text.data(), count);
}

// The head both records share (the instrument record's offsets are the system record's there): the
// four state integers and the texts.
void PutCommonHead(std::span<std::uint8_t> block, const LcState& state) {
    // These offsets serve both records, so moving one of them in the instrument layout alone would
    // put the system record's head in the wrong place.
    PutFlag(block, Field::Running, state.running);
    PutFlag(block, Field::PostRunning, state.postRunning);
    LittleEndian::WriteInt32(block, Field::NotReady, state.notReady);
    LittleEndian::WriteInt32(block, Field::Error, state.error);
    PutText(block, Field::NotReadyText, state.notReadyText);
    PutText(block, Field::ErrorText, state.errorText);
    PutText(block, Field::StatusText, state.statusText);
}

} // namespace

KernelStatusRecords::InstrumentRecord KernelStatusRecords::Instrument(const LcState& state) {
    // The braces zero the array; without them the text fields would have no certain end and the
    // unwritten bytes would be leftovers from the stack.
    InstrumentRecord record{};
    // The span is a view of the record, so what is written through it lands in the array returned
    // below.
    const std::span<std::uint8_t> block(record);
    PutCommonHead(block, state);
    LittleEndian::WriteFloat32(block, Field::RunMinutes, state.runMinutes);
    PutFlag(block, Field::PurgePrime, state.purgePrime);
    PutFlag(block, Field::InjectCycle, state.injectCycle);
    LittleEndian::WriteFloat32(block, Field::SampleTemperature, state.sampleTemperature);
    // Flows go out in the state's own unit, ml/min, unlike in the shared block, where they are
    // multiplied by 1000.
    LittleEndian::WriteFloat32(block, Field::Flow, state.flow);
    LittleEndian::WriteFloat32(block, Field::AuxFlow, state.auxFlow);
    LittleEndian::WriteFloat32(block, Field::PercentA, state.percentA);
    LittleEndian::WriteFloat32(block, Field::PercentB, state.percentB);
    LittleEndian::WriteFloat32(block, Field::PercentC, state.percentC);
    LittleEndian::WriteFloat32(block, Field::Pressure, state.pressure);
    LittleEndian::WriteFloat32(block, Field::AuxPressure, state.auxPressure);
    PutFlag(block, Field::PumpOn, state.pumpOn);
    // Valves are written as their numbers, not as flags, so positions above 1 survive.
    LittleEndian::WriteInt32(block, Field::VentValve, state.ventValve);
    LittleEndian::WriteInt32(block, Field::SolventSelectValve, state.solventSelectValve);
    LittleEndian::WriteInt32(block, Field::InjectorValve, state.injectorValve);
    LittleEndian::WriteInt32(block, Field::StreamSelectValve, state.streamSelectValve);
    LittleEndian::WriteInt32(block, Field::DivertValve, state.divertValve);
    PutFlag(block, Field::Lamp, state.lamp);
    LittleEndian::WriteInt32(block, Field::DadScan, state.dadScan);
    PutFlag(block, Field::RunActive, state.runActive);
    LittleEndian::WriteFloat32(block, Field::ColumnTemperature, state.columnTemperature);
    return record;
}

KernelStatusRecords::SystemRecord KernelStatusRecords::System(const LcState& state) {
    namespace System = SystemRecordLayout;
    // Zeroed for the same reasons as the instrument record, but with the size of its own layout.
    SystemRecord record{};
    const std::span<std::uint8_t> block(record);
    PutCommonHead(block, state);
    // Past the shared head the two layouts part, so from here on the offsets must come from the
    // system layout.
    LittleEndian::WriteFloat32(block, System::Time, state.runMinutes);
    PutFlag(block, System::Injecting, state.injectCycle);
    LittleEndian::WriteFloat32(block, System::SampleTemperature, state.sampleTemperature);
    LittleEndian::WriteFloat32(block, System::Flow, state.flow);
    LittleEndian::WriteFloat32(block, System::PercentA, state.percentA);
    LittleEndian::WriteFloat32(block, System::PercentB, state.percentB);
    LittleEndian::WriteFloat32(block, System::PercentC, state.percentC);
    LittleEndian::WriteFloat32(block, System::HighPressure, state.pressure);
    PutFlag(block, System::PumpOn, state.pumpOn);
    PutFlag(block, System::Lamp, state.lamp);
    LittleEndian::WriteInt32(block, System::DadScan, state.dadScan);
    // Whether the detector is acquiring travels in this record only; the instrument record carries
    // just the lamp and the scan count.
    PutFlag(block, System::DadAcquiring, state.detectorAcquiring);
    // The state has one column temperature here, and it fills both sides: at 40.0 degrees, left
    // and right both read 40.0.
    LittleEndian::WriteFloat32(block, System::TemperatureLeft, state.columnTemperature);
    LittleEndian::WriteFloat32(block, System::TemperatureRight, state.columnTemperature);
    return record;
}
