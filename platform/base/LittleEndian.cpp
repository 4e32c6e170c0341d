/*
 * Converts between unsigned integers and bytes stored lowest first, using shifts so that the
 * host's own byte order does not matter. Reads outside the span give 0, which a caller cannot tell
 * from a stored 0.
 */
#include "platform/base/LittleEndian.h"

std::uint16_t LittleEndian::Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The offset is checked first because the unsigned subtraction would wrap. With 4 bytes,
    // offset 2 is the last that can be read.
    if (offset > bytes.size() || bytes.size() - offset < 2)
        return 0;
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t LittleEndian::Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < 4)
        return 0;
    // Each byte is widened before shifting; as a plain int, a byte of 0x80 or more shifted by 24
    // would reach the sign bit.
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

void LittleEndian::Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void LittleEndian::Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    // Low half first: 0x12345678 is appended as 78 56 34 12.
    Append16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    Append16(bytes, static_cast<std::uint16_t>(value >> 16));
}
