#pragma once
// Little-endian fields of the file formats and of the records that cross a process boundary.
// Read16/Read32 yield 0 past the end, for callers that check sizes first and report damage
// themselves. The 32-bit Int/Float accessors are unchecked and inline: their callers check a
// block's size once, and a status record is read field by field at every report.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the records carry IEEE-754 single-precision reals");

class LittleEndian {
public:
    static std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset);
    static std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset);
    static void Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value);
    static void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value);

    static std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
        return static_cast<std::int32_t>(ReadWord(bytes, offset));
    }
    static float ReadFloat32(std::span<const std::uint8_t> bytes, std::size_t offset) {
        return std::bit_cast<float>(ReadWord(bytes, offset));
    }
    static void WriteInt32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
        WriteWord(bytes, offset, static_cast<std::uint32_t>(value));
    }
    static void WriteFloat32(std::span<std::uint8_t> bytes, std::size_t offset, float value) {
        WriteWord(bytes, offset, std::bit_cast<std::uint32_t>(value));
    }

private:
    // One load or store where the host is little-endian too; byte by byte otherwise.
    static std::uint32_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
        const std::span<const std::uint8_t, 4> word = bytes.subspan(offset).first<4>();
        if constexpr (std::endian::native == std::endian::little) {
            std::uint32_t value;
            std::memcpy(&value, word.data(), sizeof value);
            return value;
        } else {
            return static_cast<std::uint32_t>(word[0]) | (static_cast<std::uint32_t>(word[1]) << 8) |
                   (static_cast<std::uint32_t>(word[2]) << 16) | (static_cast<std::uint32_t>(word[3]) << 24);
        }
    }
    static void WriteWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
        const std::span<std::uint8_t, 4> word = bytes.subspan(offset).first<4>();
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(word.data(), &value, sizeof value);
        } else {
            for (std::size_t i = 0; i < word.size(); ++i)
                word[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
};
