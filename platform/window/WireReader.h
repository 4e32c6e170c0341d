#pragma once
// The fields of a frame from another process, read little-endian.

#include <cstddef>
#include <cstdint>
#include <vector>

// Every read is checked against the end; one short read spoils the whole payload.
class WireReader {
public:
    explicit WireReader(const std::vector<std::uint8_t>& bytes)
        : m_bytes(bytes) {}
    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    const std::uint8_t* Bytes(std::size_t size) {
        if (!m_ok || m_bytes.size() - m_position < size) {
            m_ok = false;
            return nullptr;
        }
        const std::uint8_t* first = m_bytes.data() + m_position;
        m_position += size;
        return first;
    }
    // Everything read, nothing left over.
    bool Whole() const { return m_ok && m_position == m_bytes.size(); }

private:
    std::uint64_t Little(int size) {
        const std::uint8_t* first = Bytes(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; first != nullptr && i < size; ++i)
            value |= static_cast<std::uint64_t>(first[i]) << (8 * i);
        return value;
    }
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};
