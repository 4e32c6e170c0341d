/*
 * Converts the instrument status record to and from its fixed-size wire block. One table ties each
 * wire field to the member that holds it, and reading and writing both walk that table, so the two
 * directions cannot drift apart. The conversion itself is done by RecordWireLayout; the methods
 * here supply the table, the block size and the record.
 */
#include "status/CCorvanMirelStatus.h"

// Out of line, so that building a record runs the member initialisers once instead of first
// clearing the whole record.
CCorvanMirelStatus::CCorvanMirelStatus() = default;

// The table is a static constant, so it remains valid after the call returns and no conversion
// builds it again.
RecordWireLayout<CCorvanMirelStatus>::Fields CCorvanMirelStatus::WireFields() {
    using R = CCorvanMirelStatus;
    namespace Field = InstrumentRecordLayout;
    // A member without a row here is neither read nor written: it keeps its initial value in a
    // record from FromWire and is missing from ToWire's block. Each row must name a member whose
    // type suits the wire field.
    static constexpr RecordField<R> fields[] = {
        {Field::Running, &R::running},
        {Field::PostRunning, &R::postRunning},
        {Field::NotReady, &R::notReady},
        {Field::Error, &R::error},
        {Field::NotReadyText, &R::notReadyInfo},
        {Field::ErrorText, &R::errorInfo},
        {Field::StatusText, &R::statusInfo},
        {Field::StopText, &R::stopText},
        {Field::SpareText1, &R::spareText1},
        {Field::SpareText2, &R::spareText2},
        {Field::RunMinutes, &R::time},
        {Field::PurgePrime, &R::purgePrime},
        {Field::InjectCycle, &R::injectCycle},
        {Field::SampleTemperature, &R::sampleTemperature},
        {Field::Flow, &R::flow},
        {Field::AuxFlow, &R::auxFlow},
        {Field::PercentA, &R::percentA},
        {Field::PercentB, &R::percentB},
        {Field::PercentC, &R::percentC},
        {Field::PercentD, &R::percentD},
        {Field::Pressure, &R::pressure},
        {Field::SpareFloat1, &R::spareFloat1},
        {Field::AuxPressure, &R::auxPressure},
        {Field::SpareFloat2, &R::spareFloat2},
        {Field::PumpOn, &R::pumpOn},
        {Field::SpareInt1, &R::spareInt1},
        {Field::SpareInt2, &R::spareInt2},
        {Field::VentValve, &R::ventValve},
        {Field::SolventSelectValve, &R::solventSelectValve},
        {Field::InjectorValve, &R::injectorValve},
        {Field::StreamSelectValve, &R::streamSelectValve},
        {Field::DivertValve, &R::divertValve},
        {Field::Lamp, &R::lamp},
        {Field::DadScan, &R::dadScan},
        {Field::RunActive, &R::runActive},
        {Field::ColumnTemperature, &R::columnTemperature},
        {Field::SpareFloat3, &R::spareFloat3},
    };
    return fields;
}

std::optional<CCorvanMirelStatus> CCorvanMirelStatus::FromWire(const void* bytes, std::size_t count) {
    // WireSize is the length the block has to reach and count is what the caller really has; the
    // reader needs both to refuse a short block.
    return RecordWireLayout<CCorvanMirelStatus>::Read(WireFields(), WireSize, bytes, count);
}

BOOL CCorvanMirelStatus::AssignFromWire(const void* bytes, std::size_t count) {
    // The result is spelled out as TRUE or FALSE for callers that work with BOOL.
    return RecordWireLayout<CCorvanMirelStatus>::ReadInto(WireFields(), WireSize, bytes, count, *this)
               ? TRUE
               : FALSE;
}

std::array<BYTE, CCorvanMirelStatus::WireSize> CCorvanMirelStatus::ToWire() const {
    return RecordWireLayout<CCorvanMirelStatus>::ToBlock(WireFields(), *this);
}

void CCorvanMirelStatus::WriteWire(std::span<BYTE, WireSize> block) const {
    // The span's fixed extent makes the block's length part of the type, so no length check is
    // needed here.
    RecordWireLayout<CCorvanMirelStatus>::Write(WireFields(), *this, block);
}
