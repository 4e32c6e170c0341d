#pragma once
// Little-endian fields of the BMP and cursor file formats. Reads past the end yield 0; callers check
// sizes first and report damage themselves.

#include <cstdint>
#include <span>
#include <vector>

class LittleEndian {
public:
    static std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset);
    static std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset);
    static void Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value);
    static void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value);
};
