/*
 * Checks that FrameReader rebuilds frames from a byte stream cut at arbitrary places, and that it
 * refuses a stream once a header is wrong. Streams are made with FrameReader::Encode, damaged
 * where needed by overwriting header bytes, and passed to Feed; finished frames are then collected
 * with HasFrame and TakeFrame.
 */
#include "platform/system/FrameReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The largest type the readers here accept; 5 itself is used in a valid frame and 6 as the unknown
// type.
constexpr std::uint16_t highestType = 5;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> Joined(const std::vector<std::vector<std::uint8_t>>& parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(FrameReader, FramesComeOutWholeHoweverTheBytesArrive) {
    // Three frames in a row, the middle one without payload, so a frame that ends with its header
    // is covered as well.
    const std::vector<std::uint8_t> stream =
        Joined({FrameReader::Encode(1, Bytes("first")), FrameReader::Encode(5, {}),
                FrameReader::Encode(2, std::vector<std::uint8_t>(3200, 0xAB))});
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{5}, std::size_t{12}, std::size_t{4096}, stream.size()}) {
        FrameReader reader(highestType);
        std::vector<Frame> frames;
        for (std::size_t start = 0; start < stream.size(); start += piece) {
            const std::size_t size = std::min(piece, stream.size() - start);
            ASSERT_TRUE(reader.Feed(std::span<const std::uint8_t>(stream.data() + start, size))) << piece;
            // A loop, because one Feed can complete several frames: fed as a single piece, the
            // stream yields all three at once.
            while (reader.HasFrame())
                frames.push_back(reader.TakeFrame());
        }
        ASSERT_EQ(frames.size(), 3u) << piece;
        EXPECT_EQ(frames[0].type, 1);
        EXPECT_EQ(frames[0].payload, Bytes("first"));
        EXPECT_EQ(frames[1].type, 5);
        EXPECT_TRUE(frames[1].payload.empty());
        EXPECT_EQ(frames[2].payload, std::vector<std::uint8_t>(3200, 0xAB));
    }
}

// Takes the bytes by value, so the caller's good frame stays intact for the next case.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t index, std::uint8_t value) {
    bytes[index] = value;
    return bytes;
}

TEST(FrameReader, ADamagedHeaderSpoilsTheStreamForGood) {
    const std::vector<std::uint8_t> good = FrameReader::Encode(1, Bytes("x"));
    std::vector<std::uint8_t> tooLong = FrameReader::Encode(1, {});
    const std::uint32_t length = FrameReader::maxPayload + 1;
    // Overwrites the length field, bytes 8 to 11, lowest byte first, with one more than the limit;
    // no such payload has to follow.
    for (int i = 0; i < 4; ++i)
        tooLong[8 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"wrong magic", WithByte(good, 0, 0)},
        {"type 0", WithByte(good, 4, 0)},
        {"unknown type", WithByte(good, 4, highestType + 1)},
        {"reserved word set", WithByte(good, 7, 1)},
        {"longer than the limit", tooLong},
    };
    for (const auto& damaged : cases) {
        FrameReader reader(highestType);
        // A good frame follows the damaged one in the same call, to show that the reader does not
        // skip ahead to it.
        EXPECT_FALSE(reader.Feed(Joined({damaged.bytes, good}))) << damaged.what;
        EXPECT_TRUE(reader.IsDamaged()) << damaged.what;
        EXPECT_FALSE(reader.HasFrame()) << damaged.what;
        EXPECT_FALSE(reader.Feed(good)) << "nothing after the damage is taken: " << damaged.what;
        EXPECT_FALSE(reader.HasFrame()) << damaged.what;
    }
}

TEST(FrameReader, AFrameAtTheLimitIsTaken) {
    FrameReader reader(highestType);
    // The exact limit must pass, where the damaged case above with one byte more is refused.
    ASSERT_TRUE(reader.Feed(FrameReader::Encode(3, std::vector<std::uint8_t>(FrameReader::maxPayload, 1))));
    ASSERT_TRUE(reader.HasFrame());
    EXPECT_EQ(reader.TakeFrame().payload.size(), FrameReader::maxPayload);
}

} // namespace
