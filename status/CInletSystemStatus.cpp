/*
 * Turns the status record into wire bytes and back, compares two records and merges one into
 * another. One table pairs each wire offset with a member, and reading and writing both walk it,
 * so the two directions cannot disagree about a position. Comparison and merging name their
 * members by hand instead, so a new field has to be added there as well as to the table.
 */
#include "status/CInletSystemStatus.h"

const CRuntimeClass CInletSystemStatus::runtimeClass =
    RuntimeClassFor<CInletSystemStatus, CObject>("CInletSystemStatus");

// Out of line, so that building a record runs the member initialisers once instead of first
// clearing the whole record.
CInletSystemStatus::CInletSystemStatus() = default;

RecordWireLayout<CInletSystemStatus>::Fields CInletSystemStatus::WireFields() {
    using R = CInletSystemStatus;
    namespace Field = SystemRecordLayout;
    // Static storage matters: the returned span only points at this array and is used after the
    // call ends. The member's type picks the conversion, so an integer, a real and a text need no
    // separate tables.
    static constexpr RecordField<R> fields[] = {
        {Field::Running, &R::m_running},
        {Field::PostRunning, &R::m_postRunning},
        {Field::NotReady, &R::m_notReady},
        {Field::Error, &R::m_error},
        {Field::NotReadyText, &R::m_notReadyInfo},
        {Field::ErrorText, &R::m_errorInfo},
        {Field::StatusText, &R::m_statusInfo},
        {Field::StopText, &R::m_stopText},
        {Field::Time, &R::m_time},
        {Field::WashOn, &R::m_washOn},
        {Field::Injecting, &R::m_injecting},
        {Field::SampleTemperature, &R::m_sampleTemperature},
        {Field::Flow, &R::m_flow},
        {Field::PercentA, &R::m_percentA},
        {Field::PercentB, &R::m_percentB},
        {Field::PercentC, &R::m_percentC},
        {Field::PercentD, &R::m_percentD},
        {Field::HighPressure, &R::m_highPressure},
        {Field::LowPressure, &R::m_lowPressure},
        {Field::PumpOn, &R::m_pumpOn},
        {Field::Lamp, &R::m_lamp},
        {Field::DadScan, &R::m_dadScan},
        {Field::DadAcquiring, &R::m_dadAcquiring},
        {Field::TemperatureLeft, &R::m_temperatureLeft},
        {Field::TemperatureRight, &R::m_temperatureRight},
    };
    return fields;
}

// Fields are read over a default record, so a member without a table entry would keep its initial
// value. Bytes beyond WireSize are ignored.
std::optional<CInletSystemStatus> CInletSystemStatus::FromWire(const void* bytes, std::size_t count) {
    return RecordWireLayout<CInletSystemStatus>::Read(WireFields(), WireSize, bytes, count);
}

BOOL CInletSystemStatus::AssignFromWire(const void* bytes, std::size_t count) {
    // The length is checked before the first field is stored, so a refused block cannot leave a
    // half-updated record.
    return RecordWireLayout<CInletSystemStatus>::ReadInto(WireFields(), WireSize, bytes, count, *this)
               ? TRUE
               : FALSE;
}

// The first four bytes come out as zero, since no table entry covers them.
std::array<BYTE, CInletSystemStatus::WireSize> CInletSystemStatus::ToWire() const {
    return RecordWireLayout<CInletSystemStatus>::ToBlock(WireFields(), *this);
}

void CInletSystemStatus::WriteWire(std::span<BYTE, WireSize> block) const {
    RecordWireLayout<CInletSystemStatus>::Write(WireFields(), *this, block);
}

BOOL CInletSystemStatus::operator==(const CInletSystemStatus& other) const {
    // Flags compare as raw words, so 1 and 2 differ although both are nonzero. A NaN in a real
    // makes a record unequal even to itself.
    const bool equal =
        m_running == other.m_running && m_postRunning == other.m_postRunning &&
        m_notReady == other.m_notReady && m_error == other.m_error && m_time == other.m_time &&
        m_statusInfo == other.m_statusInfo && m_notReadyInfo == other.m_notReadyInfo &&
        m_errorInfo == other.m_errorInfo && m_stopText == other.m_stopText &&
        m_injecting == other.m_injecting && m_washOn == other.m_washOn && m_lamp == other.m_lamp &&
        m_dadScan == other.m_dadScan && m_dadAcquiring == other.m_dadAcquiring &&
        m_pumpOn == other.m_pumpOn && m_percentA == other.m_percentA && m_percentB == other.m_percentB &&
        m_percentC == other.m_percentC && m_percentD == other.m_percentD &&
        m_highPressure == other.m_highPressure && m_flow == other.m_flow &&
        m_lowPressure == other.m_lowPressure && m_temperatureLeft == other.m_temperatureLeft &&
        m_temperatureRight == other.m_temperatureRight && m_sampleTemperature == other.m_sampleTemperature;
    return equal ? TRUE : FALSE;
}

CInletSystemStatus& CInletSystemStatus::operator|=(const CInletSystemStatus& other) {
    // The result is normalised: 5 merged with 0 gives 1, not 5.
    for (std::int32_t CInletSystemStatus::*flag :
         {&CInletSystemStatus::m_dadAcquiring, &CInletSystemStatus::m_injecting, &CInletSystemStatus::m_lamp,
          &CInletSystemStatus::m_notReady, &CInletSystemStatus::m_postRunning, &CInletSystemStatus::m_pumpOn,
          &CInletSystemStatus::m_running, &CInletSystemStatus::m_washOn})
        this->*flag = (this->*flag != 0 || other.*flag != 0) ? 1 : 0;
    m_error = MergedError(m_error, other.m_error);
    return *this;
}

// An unknown state on either side wins, then a good one, then -1; otherwise ours stays.
std::int32_t CInletSystemStatus::MergedError(std::int32_t mine, std::int32_t theirs) {
    // The order of the list is the precedence: 2 with 1 gives 1, 1 with 0 gives 0, and 2 with 3
    // stays 2. A newly built record holds 0, so merging into one always yields 0.
    for (const std::int32_t precedent : {0, 1, -1}) {
        if (mine == precedent || theirs == precedent)
            return precedent;
    }
    return mine;
}
