#pragma once
// Reads the trend's values out of an instrument status record as it crossed the channel
// (InstrumentRecordLayout). The bytes come from another process: a block too short for the record, or a value
// that is not a finite number, gives nothing.

#include "apps/orvantis/trend/TrendSample.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class TrendRecordReader {
public:
    static std::optional<TrendSample> Read(std::span<const std::uint8_t> record);
    // The error text when the record tells that the LC cannot be reached, else nothing.
    static std::optional<std::string> CommunicationError(std::span<const std::uint8_t> record);
};
