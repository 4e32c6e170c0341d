#pragma once
// The instrument's own status record as the inlet kernel reports it, in the wire layout of
// InstrumentRecordLayout (its head laid out as CInletSystemStatus's). Holders copy it whole; it has no
// equality.

#include "host/inlet/InstrumentRecordLayout.h"
#include "platform/base/CString.h"
#include "status/RecordWireLayout.h"
#include "status/StatusTextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class CCorvanMirelStatus {
public:
    static constexpr std::size_t WireSize = InstrumentRecordLayout::Size;

    CCorvanMirelStatus();
    CCorvanMirelStatus(const CCorvanMirelStatus& other) = default;
    CCorvanMirelStatus& operator=(const CCorvanMirelStatus& other) = default;
    virtual ~CCorvanMirelStatus() = default;

    // The record held by a block in the wire layout, or nothing when the block is missing or short.
    static std::optional<CCorvanMirelStatus> FromWire(const void* bytes, std::size_t count);
    // The same into this record, in place: FALSE, and nothing changed, when the block is missing or short.
    BOOL AssignFromWire(const void* bytes, std::size_t count);
    std::array<BYTE, WireSize> ToWire() const;
    // Writes every field into an existing block; its first four bytes stay as they are.
    void WriteWire(std::span<BYTE, WireSize> block) const;

    CString GetNotReadyInfo() const { return notReadyInfo.Get(); }
    CString GetErrorInfo() const { return errorInfo.Get(); }
    CString GetStatusInfo() const { return statusInfo.Get(); }
    CString GetStopText() const { return stopText.Get(); }
    void SetNotReadyInfo(const CString& text) { notReadyInfo.Set(text); }
    void SetErrorInfo(const CString& text) { errorInfo.Set(text); }
    void SetStatusInfo(const CString& text) { statusInfo.Set(text); }
    void SetStopText(const CString& text) { stopText.Set(text); }

    std::int32_t running = 0;
    std::int32_t postRunning = 0;
    std::int32_t notReady = 0; // state word: 0 unknown, 1 good, 2 fault
    std::int32_t error = 0;    // state word, as notReady
    StatusTextField notReadyInfo;
    StatusTextField errorInfo;
    StatusTextField statusInfo;
    StatusTextField stopText;
    StatusTextField spareText1;
    StatusTextField spareText2;
    float time = 0.0f; // minutes
    std::int32_t purgePrime = 0;
    std::int32_t injectCycle = 0;
    float sampleTemperature = 0.0f; // °C
    float flow = 0.0f;              // ml/min
    float auxFlow = 0.0f;           // ml/min
    float percentA = 100.0f;
    float percentB = 0.0f;
    float percentC = 0.0f;
    float percentD = 0.0f;
    float pressure = 0.0f; // psi
    float spareFloat1 = 0.0f;
    float auxPressure = 0.0f; // psi
    float spareFloat2 = 0.0f;
    std::int32_t pumpOn = 0;
    std::int32_t spareInt1 = 0;
    std::int32_t spareInt2 = 0;
    std::int32_t ventValve = 0;          // nonzero vent, 0 system
    std::int32_t solventSelectValve = 1; // 0 none, 1 to 3 solvents A1 to A3
    std::int32_t injectorValve = 1;      // 1 inject, otherwise load
    std::int32_t streamSelectValve = 1;  // 1 position one, otherwise position two
    std::int32_t divertValve = 1;        // 1 mass spectrometer, otherwise waste
    std::int32_t lamp = 0;
    std::int32_t dadScan = 0;
    std::int32_t runActive = 0;
    float columnTemperature = 0.0f; // °C
    float spareFloat3 = 0.0f;

private:
    static RecordWireLayout<CCorvanMirelStatus>::Fields WireFields();
};

// The names of the instrument's states, in the inlet kernel's order.
inline constexpr std::array<const char*, 10> CorvanMirelStatusStateNames{
    "Unknown",   "Initializing", "Idle",    "Prepare Inject", "Inject Ready",
    "Injecting", "Purging",      "Priming", "Diagnostic",     "Error",
};
