#include "platform/system/FrameReader.h"

#include "platform/base/LittleEndian.h"

std::vector<std::uint8_t> FrameReader::Encode(std::uint16_t type, std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(headerSize + payload.size());
    LittleEndian::Append32(bytes, magic);
    LittleEndian::Append16(bytes, type);
    LittleEndian::Append16(bytes, 0);
    LittleEndian::Append32(bytes, static_cast<std::uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

bool FrameReader::Feed(std::span<const std::uint8_t> bytes) {
    if (m_damaged)
        return false;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    m_damaged = !TakeCompleteFrames();
    if (m_damaged)
        m_buffer.clear();
    return !m_damaged;
}

bool FrameReader::TakeCompleteFrames() {
    std::size_t start = 0;
    while (m_buffer.size() - start >= headerSize) {
        const std::span<const std::uint8_t> header(m_buffer.data() + start, headerSize);
        const std::uint16_t type = LittleEndian::Read16(header, 4);
        const std::uint32_t length = LittleEndian::Read32(header, 8);
        if (LittleEndian::Read32(header, 0) != magic || LittleEndian::Read16(header, 6) != 0 || type == 0 ||
            type > m_highestType || length > maxPayload)
            return false;
        if (m_buffer.size() - start - headerSize < length)
            break;
        const auto first = m_buffer.begin() + static_cast<std::ptrdiff_t>(start + headerSize);
        m_frames.push_back(Frame{type, std::vector<std::uint8_t>(first, first + length)});
        m_queuedBytes += length;
        start += headerSize + length;
    }
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

Frame FrameReader::TakeFrame() {
    Frame frame = std::move(m_frames.front());
    m_frames.pop_front();
    m_queuedBytes -= frame.payload.size();
    return frame;
}
