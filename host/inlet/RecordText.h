#pragma once
// A text field of a status record as the module reads it: up to its terminator and at most
// TextFieldSize - 1 characters, so a field that lacks its terminator ends where the module's does.

#include "host/inlet/SystemRecordLayout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace RecordText {

inline std::string Read(std::span<const std::uint8_t> record, std::size_t offset) {
    const auto field = record.subspan(offset, SystemRecordLayout::TextFieldSize - 1);
    return std::string(field.begin(), std::find(field.begin(), field.end(), std::uint8_t{0}));
}

} // namespace RecordText
