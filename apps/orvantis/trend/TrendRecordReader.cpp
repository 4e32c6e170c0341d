#include "apps/orvantis/trend/TrendRecordReader.h"

#include "platform/base/LittleEndian.h"

#include <cmath>

namespace {

// Offsets of the instrument record's fields.
constexpr std::size_t kRunning = 4;
constexpr std::size_t kTime = 3092;
constexpr std::size_t kInjectCycle = 3100;
constexpr std::size_t kFlow = 3108;
constexpr std::size_t kAuxFlow = 3112;
constexpr std::size_t kPercentA = 3116;
constexpr std::size_t kPercentB = 3120;
constexpr std::size_t kPercentC = 3124;
constexpr std::size_t kPressure = 3132;
constexpr std::size_t kRunActive = 3188;

bool AllFinite(const TrendSample& sample) {
    for (const float value : {sample.minutes, sample.pressure, sample.flow, sample.auxFlow, sample.percentA,
                              sample.percentB, sample.percentC})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

std::optional<TrendSample> TrendRecordReader::Read(std::span<const std::uint8_t> record) {
    if (record.size() < RecordSize)
        return std::nullopt;
    TrendSample sample;
    sample.minutes = LittleEndian::ReadFloat32(record, kTime);
    sample.pressure = LittleEndian::ReadFloat32(record, kPressure);
    sample.flow = LittleEndian::ReadFloat32(record, kFlow);
    sample.auxFlow = LittleEndian::ReadFloat32(record, kAuxFlow);
    sample.percentA = LittleEndian::ReadFloat32(record, kPercentA);
    sample.percentB = LittleEndian::ReadFloat32(record, kPercentB);
    sample.percentC = LittleEndian::ReadFloat32(record, kPercentC);
    sample.running = LittleEndian::ReadInt32(record, kRunning) != 0;
    sample.runActive = LittleEndian::ReadInt32(record, kRunActive) != 0;
    sample.injectCycle = LittleEndian::ReadInt32(record, kInjectCycle) != 0;
    if (!AllFinite(sample))
        return std::nullopt;
    return sample;
}
