/*
 * Turns raw record bytes into a sample or an error text, reading fields at the offsets of
 * InstrumentRecordLayout. Both methods check the length before touching a field, so a short block
 * gives nothing from either. LiveTrendFeed asks for the error first and for the sample second.
 */
#include "apps/orvantis/trend/TrendRecordReader.h"

#include "host/inlet/CommunicationError.h"
#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/RecordText.h"
#include "platform/base/LittleEndian.h"

#include <cmath>

namespace {

namespace Field = InstrumentRecordLayout;

// Rejects NaN and both infinities. A NaN run time would make the recorder's time comparisons
// false, so a run that goes on would look aborted and due events would not be marked.
bool AllFinite(const TrendSample& sample) {
    for (const float value : {sample.minutes, sample.pressure, sample.flow, sample.auxFlow, sample.percentA,
                              sample.percentB, sample.percentC})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

std::optional<TrendSample> TrendRecordReader::Read(std::span<const std::uint8_t> record) {
    // A longer block is accepted and its extra bytes are ignored.
    if (record.size() < Field::Size)
        return std::nullopt;
    TrendSample sample;
    sample.minutes = LittleEndian::ReadFloat32(record, Field::RunMinutes);
    sample.pressure = LittleEndian::ReadFloat32(record, Field::Pressure);
    sample.flow = LittleEndian::ReadFloat32(record, Field::Flow);
    sample.auxFlow = LittleEndian::ReadFloat32(record, Field::AuxFlow);
    sample.percentA = LittleEndian::ReadFloat32(record, Field::PercentA);
    sample.percentB = LittleEndian::ReadFloat32(record, Field::PercentB);
    sample.percentC = LittleEndian::ReadFloat32(record, Field::PercentC);
    // Flags are 32-bit integers, and a nonzero value of either sign counts as set.
    sample.running = LittleEndian::ReadInt32(record, Field::Running) != 0;
    sample.runActive = LittleEndian::ReadInt32(record, Field::RunActive) != 0;
    sample.injectCycle = LittleEndian::ReadInt32(record, Field::InjectCycle) != 0;
    // One bad value discards the whole sample.
    if (!AllFinite(sample))
        return std::nullopt;
    return sample;
}

std::optional<std::string> TrendRecordReader::CommunicationError(std::span<const std::uint8_t> record) {
    if (record.size() < Field::Size)
        return std::nullopt;
    const std::string text = RecordText::Read(record, Field::ErrorText);
    // The code and the text are judged together.
    if (!::CommunicationError::Is(LittleEndian::ReadInt32(record, Field::Error), text))
        return std::nullopt;
    return text;
}
