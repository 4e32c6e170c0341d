#pragma once
// The fields of a frame between the processes of a session, written little-endian.

#include <cstddef>
#include <cstdint>
#include <vector>

class WireWriter {
public:
    WireWriter& U8(std::uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    WireWriter& U32(std::uint32_t value) { return Little(value, 4); }
    WireWriter& U64(std::uint64_t value) { return Little(value, 8); }
    WireWriter& Bytes(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), first, first + size);
        return *this;
    }
    const std::vector<std::uint8_t>& Get() const { return m_bytes; }

private:
    WireWriter& Little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    std::vector<std::uint8_t> m_bytes;
};
