#pragma once
// Where each field of the instrument status record lies in its wire bytes, as the inlet kernel sends
// it and the host's own readers (trend, lab publisher, status relay) take it: little-endian 32-bit
// integers and floats, texts zero-terminated in 512-byte fields.

#include <cstddef>

namespace InstrumentRecordLayout {

inline constexpr std::size_t Size = 3200;
inline constexpr std::size_t TextFieldSize = 512;

inline constexpr std::size_t Running = 4;
inline constexpr std::size_t PostRunning = 8;
inline constexpr std::size_t NotReady = 12;
inline constexpr std::size_t Error = 16;
inline constexpr std::size_t NotReadyText = 20;
inline constexpr std::size_t ErrorText = 532;
inline constexpr std::size_t StatusText = 1044;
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
inline constexpr std::size_t AuxPressure = 3140;
inline constexpr std::size_t PumpOn = 3148;
inline constexpr std::size_t VentValve = 3160;
inline constexpr std::size_t SolventSelectValve = 3164;
inline constexpr std::size_t InjectorValve = 3168;
inline constexpr std::size_t StreamSelectValve = 3172;
inline constexpr std::size_t DivertValve = 3176;
inline constexpr std::size_t Lamp = 3180;
inline constexpr std::size_t DadScan = 3184;
inline constexpr std::size_t RunActive = 3188;
inline constexpr std::size_t ColumnTemperature = 3192;

} // namespace InstrumentRecordLayout
