#pragma once
// Where each field of the instrument status record lies in its wire bytes, for the inlet kernel that
// writes it, the module's record and the host's own readers (trend, lab publisher): little-endian
// 32-bit integers and floats, texts zero-terminated in 512-byte fields. Offset 0 (the sender's class
// pointer) is no field. The first 2068 bytes are laid out as the system record's (SystemRecordLayout).

#include "host/inlet/SystemRecordLayout.h"

#include <cstddef>

namespace InstrumentRecordLayout {

inline constexpr std::size_t Size = 3200;
inline constexpr std::size_t TextFieldSize = SystemRecordLayout::TextFieldSize;

// The head both records share.
inline constexpr std::size_t Running = SystemRecordLayout::Running;
inline constexpr std::size_t PostRunning = SystemRecordLayout::PostRunning;
inline constexpr std::size_t NotReady = SystemRecordLayout::NotReady;
inline constexpr std::size_t Error = SystemRecordLayout::Error;
inline constexpr std::size_t NotReadyText = SystemRecordLayout::NotReadyText;
inline constexpr std::size_t ErrorText = SystemRecordLayout::ErrorText;
inline constexpr std::size_t StatusText = SystemRecordLayout::StatusText;
inline constexpr std::size_t StopText = SystemRecordLayout::StopText;

inline constexpr std::size_t SpareText1 = 2068;
inline constexpr std::size_t SpareText2 = 2580;
inline constexpr std::size_t RunMinutes = 3092;
inline constexpr std::size_t PurgePrime = 3096;
inline constexpr std::size_t InjectCycle = 3100;
inline constexpr std::size_t SampleTemperature = 3104;
inline constexpr std::size_t Flow = 3108;
inline constexpr std::size_t AuxFlow = 3112;
inline constexpr std::size_t PercentA = 3116;
inline constexpr std::size_t PercentB = 3120;
inline constexpr std::size_t PercentC = 3124;
inline constexpr std::size_t PercentD = 3128;
inline constexpr std::size_t Pressure = 3132;
inline constexpr std::size_t SpareFloat1 = 3136;
inline constexpr std::size_t AuxPressure = 3140;
inline constexpr std::size_t SpareFloat2 = 3144;
inline constexpr std::size_t PumpOn = 3148;
inline constexpr std::size_t SpareInt1 = 3152;
inline constexpr std::size_t SpareInt2 = 3156;
inline constexpr std::size_t VentValve = 3160;
inline constexpr std::size_t SolventSelectValve = 3164;
inline constexpr std::size_t InjectorValve = 3168;
inline constexpr std::size_t StreamSelectValve = 3172;
inline constexpr std::size_t DivertValve = 3176;
inline constexpr std::size_t Lamp = 3180;
inline constexpr std::size_t DadScan = 3184;
inline constexpr std::size_t RunActive = 3188;
inline constexpr std::size_t ColumnTemperature = 3192;
inline constexpr std::size_t SpareFloat3 = 3196;

} // namespace InstrumentRecordLayout
