/*
 * Turns 32-bit integers and floats into four little-endian bytes and back, so a record has the
 * same layout whatever the host's byte order. The public calls only convert between the value's
 * type and a raw 32-bit word; ReadWord and WriteWord alone touch the buffer. The offset must leave
 * at least four bytes in the span, since neither helper checks it.
 */
#include "status/WireBytes.h"

#include <bit>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the records carry IEEE-754 single-precision reals");

namespace {

// One load or store where the host is little-endian too; byte by byte otherwise.
std::uint32_t ReadWord(std::span<const BYTE> bytes, std::size_t offset) {
    // A fixed-extent span: the caller must have ensured that offset + 4 does not pass the end.
    const std::span<const BYTE, 4> word = bytes.subspan(offset).first<4>();
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t value;
        // Copied, not cast through a pointer, because the offset may be unaligned for a 32-bit
        // load.
        std::memcpy(&value, word.data(), sizeof value);
        return value;
    } else {
        // Each byte is widened before its shift; 01 02 00 00 gives 0x0201, which is 513.
        return static_cast<std::uint32_t>(word[0]) | (static_cast<std::uint32_t>(word[1]) << 8) |
               (static_cast<std::uint32_t>(word[2]) << 16) | (static_cast<std::uint32_t>(word[3]) << 24);
    }
}

void WriteWord(std::span<BYTE> bytes, std::size_t offset, std::uint32_t value) {
    const std::span<BYTE, 4> word = bytes.subspan(offset).first<4>();
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(word.data(), &value, sizeof value);
    } else {
        for (std::size_t i = 0; i < word.size(); ++i)
            word[i] = static_cast<BYTE>(value >> (8 * i));
    }
}

} // namespace

std::int32_t WireBytes::ReadInt32(std::span<const BYTE> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(ReadWord(bytes, offset));
}

float WireBytes::ReadFloat32(std::span<const BYTE> bytes, std::size_t offset) {
    return std::bit_cast<float>(ReadWord(bytes, offset));
}

void WireBytes::WriteInt32(std::span<BYTE> bytes, std::size_t offset, std::int32_t value) {
    WriteWord(bytes, offset, static_cast<std::uint32_t>(value));
}

void WireBytes::WriteFloat32(std::span<BYTE> bytes, std::size_t offset, float value) {
    WriteWord(bytes, offset, std::bit_cast<std::uint32_t>(value));
}
