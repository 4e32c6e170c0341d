#pragma once
// Frames on a byte stream between the processes of a session: a 12-byte header (magic, type, a zero
// word, payload length, all little-endian) and the payload. Bytes are fed as they arrive; whole frames
// come out. A header with the wrong magic, a non-zero reserved word, an unknown type or a length over
// the limit makes the stream damaged for good: its connection is to be closed, nothing of it is used.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

struct Frame {
    std::uint16_t type = 0;
    std::vector<std::uint8_t> payload;
};

class FrameReader {
public:
    static constexpr std::uint32_t magic = 0x5356524F; // "ORVS"
    static constexpr std::size_t headerSize = 12;
    // A copy-data record of up to 1 MiB and the fields around it.
    static constexpr std::size_t maxPayload = (std::size_t{1} << 20) + 256;

    // Types from 1 to `highestType` are known.
    explicit FrameReader(std::uint16_t highestType)
        : m_highestType(highestType) {}

    static std::vector<std::uint8_t> Encode(std::uint16_t type, std::span<const std::uint8_t> payload);

    // False once the stream is damaged; what was fed after that is dropped.
    bool Feed(std::span<const std::uint8_t> bytes);
    bool IsDamaged() const { return m_damaged; }
    bool HasFrame() const { return !m_frames.empty(); }
    // The type of the frame TakeFrame gives next; only while HasFrame.
    std::uint16_t NextType() const { return m_frames.front().type; }
    Frame TakeFrame();
    // The bytes held: those of a frame still arriving and the payloads of the frames not taken yet.
    std::size_t Held() const { return m_buffer.size() + m_queuedBytes; }

private:
    bool TakeCompleteFrames();

    std::uint16_t m_highestType;
    std::vector<std::uint8_t> m_buffer;
    std::deque<Frame> m_frames;
    std::size_t m_queuedBytes = 0;
    bool m_damaged = false;
};
