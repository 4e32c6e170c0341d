/*
 * Converts the inlet system's status record to and from a fixed block of bytes, and compares and
 * merges such records. Reading and writing share the offset table of WireFields, so both
 * directions agree on the layout. Merging combines the yes/no flags and the error state; the texts
 * and readings of the left record stay as they are.
 */
#include "status/CInletSystemStatus.h"

const CRuntimeClass CInletSystemStatus::runtimeClass =
    RuntimeClassFor<CInletSystemStatus, CObject>("CInletSystemStatus");

// Out of line, so that building a record runs the member initialisers once instead of first
// clearing the whole record.
CInletSystemStatus::CInletSystemStatus() = default;

RecordWireLayout<CInletSystemStatus>::Fields CInletSystemStatus::WireFields() {
    using R = CInletSystemStatus;
    // Offsets are byte positions in the block. The four texts lie 512 bytes apart (20, 532, 1044,
    // 1556, and 1556 + 512 = 2068 for the time), the numbers 4 bytes apart. The table starts at 4,
    // so it assigns no member to the first four bytes. Moving an offset breaks the exchange with
    // senders that use the present layout.
    static constexpr RecordField<R> fields[] = {
        {4, &R::m_running},
        {8, &R::m_postRunning},
        {12, &R::m_notReady},
        {16, &R::m_error},
        {20, &R::m_notReadyInfo},
        {532, &R::m_errorInfo},
        {1044, &R::m_statusInfo},
        {1556, &R::m_stopText},
        {2068, &R::m_time},
        {2072, &R::m_washOn},
        {2076, &R::m_injecting},
        {2080, &R::m_sampleTemperature},
        {2084, &R::m_flow},
        {2088, &R::m_percentA},
        {2092, &R::m_percentB},
        {2096, &R::m_percentC},
        {2100, &R::m_percentD},
        {2104, &R::m_highPressure},
        {2108, &R::m_lowPressure},
        {2112, &R::m_pumpOn},
        {2116, &R::m_lamp},
        {2120, &R::m_dadScan},
        {2124, &R::m_dadAcquiring},
        {2128, &R::m_temperatureLeft},
        {2132, &R::m_temperatureRight},
    };
    return fields;
}

// Gives a new record by way of an optional, where AssignFromWire fills an existing one and reports
// the outcome as TRUE or FALSE.
std::optional<CInletSystemStatus> CInletSystemStatus::FromWire(const void* bytes, std::size_t count) {
    return RecordWireLayout<CInletSystemStatus>::Read(WireFields(), WireSize, bytes, count);
}

BOOL CInletSystemStatus::AssignFromWire(const void* bytes, std::size_t count) {
    return RecordWireLayout<CInletSystemStatus>::ReadInto(WireFields(), WireSize, bytes, count, *this)
               ? TRUE
               : FALSE;
}

std::array<BYTE, CInletSystemStatus::WireSize> CInletSystemStatus::ToWire() const {
    return RecordWireLayout<CInletSystemStatus>::ToBlock(WireFields(), *this);
}

void CInletSystemStatus::WriteWire(std::span<BYTE, WireSize> block) const {
    RecordWireLayout<CInletSystemStatus>::Write(WireFields(), *this, block);
}

BOOL CInletSystemStatus::operator==(const CInletSystemStatus& other) const {
    // Compares each member listed in WireFields, exactly and without a tolerance for readings. A
    // member added to the record has to be added here as well, or records differing only in it
    // count as equal.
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
    // The order of the list is the ranking. With 2 and 0 the result is 0, with 2 and 1 it is 1,
    // with 2 and -1 it is -1; 2 and 2 match nothing and leave 2.
    for (const std::int32_t precedent : {0, 1, -1}) {
        if (mine == precedent || theirs == precedent)
            return precedent;
    }
    return mine;
}
