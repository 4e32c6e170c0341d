#pragma once
// Where each field of the generic inlet status record lies in its wire bytes, for the inlet kernel
// that writes it and the module's record that reads it: little-endian 32-bit integers and floats,
// texts zero-terminated in 512-byte fields. Offset 0 (the sender's class pointer) is no field.

#include <cstddef>

namespace SystemRecordLayout {

inline constexpr std::size_t Size = 2136;
inline constexpr std::size_t TextFieldSize = 512;

inline constexpr std::size_t Running = 4;
inline constexpr std::size_t PostRunning = 8;
inline constexpr std::size_t NotReady = 12;
inline constexpr std::size_t Error = 16;
inline constexpr std::size_t NotReadyText = 20;
inline constexpr std::size_t ErrorText = 532;
inline constexpr std::size_t StatusText = 1044;
inline constexpr std::size_t StopText = 1556;
inline constexpr std::size_t Time = 2068;
inline constexpr std::size_t WashOn = 2072;
inline constexpr std::size_t Injecting = 2076;
inline constexpr std::size_t SampleTemperature = 2080;
inline constexpr std::size_t Flow = 2084;
inline constexpr std::size_t PercentA = 2088;
inline constexpr std::size_t PercentB = 2092;
inline constexpr std::size_t PercentC = 2096;
inline constexpr std::size_t PercentD = 2100;
inline constexpr std::size_t HighPressure = 2104;
inline constexpr std::size_t LowPressure = 2108;
inline constexpr std::size_t PumpOn = 2112;
inline constexpr std::size_t Lamp = 2116;
inline constexpr std::size_t DadScan = 2120;
inline constexpr std::size_t DadAcquiring = 2124;
inline constexpr std::size_t TemperatureLeft = 2128;
inline constexpr std::size_t TemperatureRight = 2132;

} // namespace SystemRecordLayout
