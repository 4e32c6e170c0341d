#pragma once
// A status block as another process lays it out: each field written byte by byte, little-endian,
// at its offset, the way a 32-bit sender fills its record before sending it.

#include "platform/base/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class WireBlock {
public:
    explicit WireBlock(std::size_t size)
        : m_bytes(size, 0) {}

    void PutInt32(std::size_t offset, std::int32_t value) {
        PutWord(offset, static_cast<std::uint32_t>(value));
    }
    void PutFloat32(std::size_t offset, float value) { PutWord(offset, std::bit_cast<std::uint32_t>(value)); }
    // The text's characters only; whatever the field held after them stays.
    void PutChars(std::size_t offset, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            m_bytes.at(offset + i) = static_cast<BYTE>(text[i]);
    }
    void Fill(std::size_t offset, std::size_t count, BYTE value) {
        for (std::size_t i = 0; i < count; ++i)
            m_bytes.at(offset + i) = value;
    }

    const BYTE* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    const std::vector<BYTE>& bytes() const { return m_bytes; }

private:
    void PutWord(std::size_t offset, std::uint32_t value) {
        m_bytes.at(offset) = static_cast<BYTE>(value & 0xFF);
        m_bytes.at(offset + 1) = static_cast<BYTE>((value >> 8) & 0xFF);
        m_bytes.at(offset + 2) = static_cast<BYTE>((value >> 16) & 0xFF);
        m_bytes.at(offset + 3) = static_cast<BYTE>((value >> 24) & 0xFF);
    }

    std::vector<BYTE> m_bytes;
};
