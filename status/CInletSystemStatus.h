#pragma once
// The generic status record every inlet of the host shares. Other modules build, copy, compare
// and merge it, so its operations and its wire layout (SystemRecordLayout) are a contract.

#include "host/inlet/SystemRecordLayout.h"
#include "module/ModuleExport.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "status/RecordWireLayout.h"
#include "status/StatusTextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class CORVANMIREL_EXPORT CInletSystemStatus : public CObject {
public:
    static constexpr std::size_t WireSize = SystemRecordLayout::Size;
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CInletSystemStatus();
    CInletSystemStatus(const CInletSystemStatus& other) = default;
    CInletSystemStatus& operator=(const CInletSystemStatus& other) = default;
    ~CInletSystemStatus() override = default;

    // The record held by a block in the wire layout, or nothing when the block is missing or short.
    static std::optional<CInletSystemStatus> FromWire(const void* bytes, std::size_t count);
    // The same into this record, in place: FALSE, and nothing changed, when the block is missing or short.
    BOOL AssignFromWire(const void* bytes, std::size_t count);
    std::array<BYTE, WireSize> ToWire() const;
    // Writes every field into an existing block; its first four bytes stay as they are.
    void WriteWire(std::span<BYTE, WireSize> block) const;

    // Each reads, or writes through the reference, one field.
    std::int32_t& GetRunning() { return m_running; }
    std::int32_t GetRunning() const { return m_running; }
    std::int32_t& GetPostRunning() { return m_postRunning; }
    std::int32_t GetPostRunning() const { return m_postRunning; }
    std::int32_t& GetNotReady() { return m_notReady; }
    std::int32_t GetNotReady() const { return m_notReady; }
    std::int32_t& GetError() { return m_error; }
    std::int32_t GetError() const { return m_error; }
    float& GetTime() { return m_time; }
    float GetTime() const { return m_time; }
    std::int32_t& GetWashOn() { return m_washOn; }
    std::int32_t GetWashOn() const { return m_washOn; }
    std::int32_t& GetInjecting() { return m_injecting; }
    std::int32_t GetInjecting() const { return m_injecting; }
    float& SampleTemperature() { return m_sampleTemperature; }
    float SampleTemperature() const { return m_sampleTemperature; }
    float& GetFlow() { return m_flow; }
    float GetFlow() const { return m_flow; }
    float& GetPercentA() { return m_percentA; }
    float GetPercentA() const { return m_percentA; }
    float& GetPercentB() { return m_percentB; }
    float GetPercentB() const { return m_percentB; }
    float& GetPercentC() { return m_percentC; }
    float GetPercentC() const { return m_percentC; }
    float& GetPercentD() { return m_percentD; }
    float GetPercentD() const { return m_percentD; }
    float& GetHighPressure() { return m_highPressure; }
    float GetHighPressure() const { return m_highPressure; }
    float& GetLowPressure() { return m_lowPressure; }
    float GetLowPressure() const { return m_lowPressure; }
    std::int32_t& GetPumpOn() { return m_pumpOn; }
    std::int32_t GetPumpOn() const { return m_pumpOn; }
    std::int32_t& GetLamp() { return m_lamp; }
    std::int32_t GetLamp() const { return m_lamp; }
    std::int32_t& GetDadScan() { return m_dadScan; }
    std::int32_t GetDadScan() const { return m_dadScan; }
    std::int32_t& DADAcquiring() { return m_dadAcquiring; }
    std::int32_t DADAcquiring() const { return m_dadAcquiring; }
    float& GetTemperatureLeft() { return m_temperatureLeft; }
    float GetTemperatureLeft() const { return m_temperatureLeft; }
    float& GetTemperatureRight() { return m_temperatureRight; }
    float GetTemperatureRight() const { return m_temperatureRight; }

    CString GetNotReadyInfo() const { return m_notReadyInfo.Get(); }
    CString GetErrorInfo() const { return m_errorInfo.Get(); }
    CString GetStatusInfo() const { return m_statusInfo.Get(); }
    CString GetStopText() const { return m_stopText.Get(); }
    void SetNotReadyInfo(const CString& text) { m_notReadyInfo.Set(text); }
    void SetErrorInfo(const CString& text) { m_errorInfo.Set(text); }
    void SetStatusInfo(const CString& text) { m_statusInfo.Set(text); }
    void SetStopText(const CString& text) { m_stopText.Set(text); }

    // 1 when every field is equal (texts as strings, reals exactly), 0 otherwise.
    BOOL operator==(const CInletSystemStatus& other) const;
    BOOL operator!=(const CInletSystemStatus& other) const { return operator==(other) ? FALSE : TRUE; }
    // Merges the flags and the error state word of `other` into this record; texts and reals stay.
    CInletSystemStatus& operator|=(const CInletSystemStatus& other);

private:
    static RecordWireLayout<CInletSystemStatus>::Fields WireFields();
    static std::int32_t MergedError(std::int32_t mine, std::int32_t theirs);

    std::int32_t m_running = 0;
    std::int32_t m_postRunning = 0;
    std::int32_t m_notReady = 0;
    std::int32_t m_error = 0;
    StatusTextField m_notReadyInfo;
    StatusTextField m_errorInfo;
    StatusTextField m_statusInfo;
    StatusTextField m_stopText;
    float m_time = 0.0f;
    std::int32_t m_washOn = 0;
    std::int32_t m_injecting = 0;
    float m_sampleTemperature = 0.0f;
    float m_flow = 0.0f;
    float m_percentA = 100.0f;
    float m_percentB = 0.0f;
    float m_percentC = 0.0f;
    float m_percentD = 0.0f;
    float m_highPressure = 0.0f;
    float m_lowPressure = 0.0f;
    std::int32_t m_pumpOn = 0;
    std::int32_t m_lamp = 0;
    std::int32_t m_dadScan = 0;
    std::int32_t m_dadAcquiring = 0;
    float m_temperatureLeft = 0.0f;
    float m_temperatureRight = 0.0f;
};
