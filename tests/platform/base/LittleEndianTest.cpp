/*
 * Checks that numbers are stored lowest byte first, in growing vectors and in fixed blocks, and
 * are read back unchanged.
 */
#include "platform/base/LittleEndian.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

TEST(LittleEndianTest, AppendedFieldsReadBackLowByteFirst) {
    std::vector<std::uint8_t> bytes;
    LittleEndian::Append16(bytes, 0x1234);
    LittleEndian::Append32(bytes, 0x89ABCDEF);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
    EXPECT_EQ(LittleEndian::Read16(bytes, 0), 0x1234);
    EXPECT_EQ(LittleEndian::Read32(bytes, 2), 0x89ABCDEFu);
}

TEST(LittleEndianTest, CheckedReadsPastTheEndYieldZero) {
    const std::array<std::uint8_t, 4> bytes{0xFF, 0xFF, 0xFF, 0xFF};
    // A 16-bit read at 3 would need byte 4, which does not exist. The 0xFF filling shows that no
    // partial value is returned.
    EXPECT_EQ(LittleEndian::Read16(bytes, 3), 0);
    EXPECT_EQ(LittleEndian::Read32(bytes, 1), 0u);
    EXPECT_EQ(LittleEndian::Read32(bytes, 9), 0u);
}

TEST(LittleEndianTest, RecordFieldsKeepTheirBytesOnTheWire) {
    std::array<std::uint8_t, 8> block{};
    LittleEndian::WriteInt32(block, 0, -2);
    LittleEndian::WriteFloat32(block, 4, 1.5f);
    // -2 is 0xFFFFFFFE and 1.5f is 0x3FC00000 in IEEE form, each written from its low end.
    EXPECT_EQ(block, (std::array<std::uint8_t, 8>{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F}));
    EXPECT_EQ(LittleEndian::ReadInt32(block, 0), -2);
    EXPECT_EQ(LittleEndian::ReadFloat32(block, 4), 1.5f);
}
