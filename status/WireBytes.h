#pragma once
// Little-endian 32-bit fields of the status records as they cross a process boundary. Callers
// check the block's size once; every offset given here lies inside it. Inline: a record is read
// field by field at every status report.

#include "platform/base/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the records carry IEEE-754 single-precision reals");

class WireBytes {
public:
    static std::int32_t ReadInt32(std::span<const BYTE> bytes, std::size_t offset) {
        return static_cast<std::int32_t>(ReadWord(bytes, offset));
    }
    static float ReadFloat32(std::span<const BYTE> bytes, std::size_t offset) {
        return std::bit_cast<float>(ReadWord(bytes, offset));
    }
    static void WriteInt32(std::span<BYTE> bytes, std::size_t offset, std::int32_t value) {
        WriteWord(bytes, offset, static_cast<std::uint32_t>(value));
    }
    static void WriteFloat32(std::span<BYTE> bytes, std::size_t offset, float value) {
        WriteWord(bytes, offset, std::bit_cast<std::uint32_t>(value));
    }

private:
    // One load or store where the host is little-endian too; byte by byte otherwise.
    static std::uint32_t ReadWord(std::span<const BYTE> bytes, std::size_t offset) {
        const std::span<const BYTE, 4> word = bytes.subspan(offset).first<4>();
        if constexpr (std::endian::native == std::endian::little) {
            std::uint32_t value;
            std::memcpy(&value, word.data(), sizeof value);
            return value;
        } else {
            return static_cast<std::uint32_t>(word[0]) | (static_cast<std::uint32_t>(word[1]) << 8) |
                   (static_cast<std::uint32_t>(word[2]) << 16) | (static_cast<std::uint32_t>(word[3]) << 24);
        }
    }
    static void WriteWord(std::span<BYTE> bytes, std::size_t offset, std::uint32_t value) {
        const std::span<BYTE, 4> word = bytes.subspan(offset).first<4>();
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(word.data(), &value, sizeof value);
        } else {
            for (std::size_t i = 0; i < word.size(); ++i)
                word[i] = static_cast<BYTE>(value >> (8 * i));
        }
    }
};
