/*
 * Exercises the decoding of BMP and CUR files, and the writing of BMP files, on two files from the
 * test data directory and on many built in memory by BmpBuilder. One parameterized suite stores a
 * picture in several depths and row orders and expects the same pixels back. Another starts from a
 * valid file, applies one damage per case and expects a BitmapFormatError whose text names the
 * reason. The cursor tests add the transparency mask and the hot spot.
 */
#include "platform/resources/Bitmap.h"

#include "BmpBuilder.h"
#include "platform/resources/BitmapFormatError.h"
#include "platform/resources/Cursor.h"
#include "platform/resources/DirectoryResourceFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

std::vector<std::uint8_t> ReadTestFile(const std::string& path) {
    return DirectoryResourceFiles(RESOURCES_TEST_DATA).Read(path).value();
}

// Reads one row from left to right; y = 0 is the top row, however the file stored it.
std::vector<COLORREF> Row(const Bitmap& bitmap, int y) {
    std::vector<COLORREF> row;
    for (int x = 0; x < bitmap.Width(); ++x)
        row.push_back(bitmap.Pixel(x, y));
    return row;
}

TEST(Bitmap, DecodesABottomUpFileWithRowPadding) {
    const Bitmap bitmap = Bitmap::FromBmp(ReadTestFile("res/picture.bmp"));
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 2);
    EXPECT_THAT(Row(bitmap, 0), ::testing::ElementsAre(kRed, kGreen, kBlue));
    EXPECT_THAT(Row(bitmap, 1), ::testing::ElementsAre(kWhite, kBlack, kMagenta));
    // Just past the right edge and just above the top: reading outside answers kNoPixel instead of
    // failing.
    EXPECT_EQ(bitmap.Pixel(3, 0), Bitmap::kNoPixel);
    EXPECT_EQ(bitmap.Pixel(0, -1), Bitmap::kNoPixel);
}

// One way of storing the test picture. The name becomes the suffix of the test's name, so it has
// to be made of letters and digits.
struct Format {
    const char* name;
    int bitCount;
    bool topDown;
};

class BitmapFormats : public ::testing::TestWithParam<Format> {};

// Five pixels wide, so every depth needs row padding; two rows, so the row order shows.
TEST_P(BitmapFormats, DecodeToTheSamePicture) {
    const std::vector<COLORREF> palette{kBlack, kRed, kGreen, kBlue, kWhite, kMagenta};
    // Positions in the palette. Depths without a palette look the colours up here first, which
    // lets all but the one-bit case share the same expected rows.
    const std::vector<std::vector<std::uint32_t>> indices{{1, 2, 3, 4, 5}, {5, 0, 1, 0, 1}};
    const int bitCount = GetParam().bitCount;
    BmpBuilder builder(5, 2, bitCount);
    if (bitCount <= 8) {
        // One bit can name just two colours, so this depth gets a smaller palette and a pattern of
        // its own.
        const auto usable = bitCount == 1 ? std::vector<COLORREF>{kBlack, kRed} : palette;
        builder.Palette(usable).Rows(
            bitCount == 1 ? std::vector<std::vector<std::uint32_t>>{{1, 0, 1, 0, 1}, {0, 0, 1, 1, 0}}
                          : indices);
    } else {
        std::vector<std::vector<std::uint32_t>> colours;
        for (const auto& row : indices) {
            colours.emplace_back();
            for (std::uint32_t index : row)
                colours.back().push_back(palette[index]);
        }
        builder.Rows(colours);
    }
    // Changes how the rows are stored, not the picture, so the expectations below stay the same.
    if (GetParam().topDown)
        builder.TopDown();

    const Bitmap bitmap = Bitmap::FromBmp(builder.File());
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 2);
    if (bitCount == 1) {
        EXPECT_THAT(Row(bitmap, 0), ::testing::ElementsAre(kRed, kBlack, kRed, kBlack, kRed));
        EXPECT_THAT(Row(bitmap, 1), ::testing::ElementsAre(kBlack, kBlack, kRed, kRed, kBlack));
    } else {
        EXPECT_THAT(Row(bitmap, 0), ::testing::ElementsAre(kRed, kGreen, kBlue, kWhite, kMagenta));
        EXPECT_THAT(Row(bitmap, 1), ::testing::ElementsAre(kMagenta, kBlack, kRed, kBlack, kRed));
    }
}

// At 24 bits, for example, a row of five pixels takes 15 bytes and is padded to 16.
INSTANTIATE_TEST_SUITE_P(Depths, BitmapFormats,
                         ::testing::Values(Format{"OneBit", 1, false}, Format{"FourBits", 4, false},
                                           Format{"EightBits", 8, false}, Format{"EightBitsTopDown", 8, true},
                                           Format{"TwentyFourBits", 24, false},
                                           Format{"TwentyFourBitsTopDown", 24, true},
                                           Format{"ThirtyTwoBits", 32, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bitmap, WritesWhatItReadsBack) {
    Bitmap bitmap(7, 3, kWhite);
    bitmap.SetPixel(0, 0, kRed);
    bitmap.SetPixel(6, 2, kBlue);
    bitmap.SetPixel(3, 1, RGB(1, 2, 3));
    bitmap.SetPixel(7, 0, kGreen); // outside: ignored
    const Bitmap copy = Bitmap::FromBmp(bitmap.ToBmp());
    EXPECT_EQ(copy, bitmap);
    EXPECT_EQ(copy.Pixel(3, 1), RGB(1, 2, 3));
    // The headers take 14 + 40 = 54 bytes. Seven pixels of 3 bytes make 21, padded to 24 per row,
    // and there are three rows: 126 bytes in total.
    EXPECT_EQ(bitmap.ToBmp().size(), 54u + 3 * 24u);
}

// One way to spoil a valid file, together with a part of the message the refusal must contain. A
// part is enough, so the full wording may vary.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* message;
};

// Writes the value with its lowest byte first, as BMP headers store numbers: 300 becomes 44, 1, 0,
// 0. There is no bounds check, so the file must hold four bytes from the offset on.
void Put32(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

class DamagedBitmaps : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBitmaps, AreRefusedWithAReason) {
    std::vector<std::uint8_t> file =
        BmpBuilder(3, 2, 8).Palette({kBlack, kRed, kGreen}).Rows({{0, 1, 2}, {2, 1, 0}}).File();
    GetParam().apply(file);
    try {
        Bitmap::FromBmp(file);
        // Reached when decoding did not throw. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "accepted a damaged bitmap";
    } catch (const BitmapFormatError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

// The offsets are those of the BMP header fields, and each case changes one thing so that no other
// check can answer first. TruncatedPixels drops just the final byte, which is row padding, so even
// that must be present. HugeWidth is positive, yet at 8 bits a pixel its row would need 2^33 bits,
// more than 32-bit arithmetic holds. IndexOutsidePalette skips 54 header bytes and three palette
// entries of 4 bytes to reach the first stored pixel.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBitmaps,
    ::testing::Values(
        Damage{"Empty", [](auto& f) { f.clear(); }, "too short"},
        Damage{"NoSignature", [](auto& f) { f[0] = 'X'; }, "no 'BM' signature"},
        Damage{"TruncatedPixels", [](auto& f) { f.resize(f.size() - 1); }, "pixel data ends early"},
        Damage{"PixelOffsetOutside", [](auto& f) { Put32(f, 10, 100000); }, "lies outside the file"},
        Damage{"SixteenBits", [](auto& f) { f[28] = 16; }, "unsupported bitmap depth of 16 bits"},
        Damage{"RunLengthEncoded", [](auto& f) { Put32(f, 30, 1); }, "compressed bitmaps are not supported"},
        Damage{"ZeroWidth", [](auto& f) { Put32(f, 18, 0); }, "width 0 out of range"},
        Damage{"HugeWidth", [](auto& f) { Put32(f, 18, 1u << 30); }, "out of range"},
        Damage{"ZeroHeight", [](auto& f) { Put32(f, 22, 0); }, "height 0 out of range"},
        Damage{"TwoPlanes", [](auto& f) { f[26] = 2; }, "exactly one colour plane"},
        Damage{"SmallHeader", [](auto& f) { Put32(f, 14, 12); }, "header missing or damaged"},
        Damage{"PaletteTooLarge", [](auto& f) { Put32(f, 46, 300); }, "palette of 300 colours is too large"},
        Damage{"IndexOutsidePalette", [](auto& f) { f[54 + 12] = 7; }, "palette index 7 out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cursor, DecodesPictureMaskAndHotSpot) {
    const Cursor cursor = Cursor::FromCur(ReadTestFile("res/drag.cur"));
    EXPECT_EQ(cursor.Width(), 8);
    EXPECT_EQ(cursor.Height(), 8);
    EXPECT_EQ(cursor.HotspotX(), 1);
    EXPECT_EQ(cursor.HotspotY(), 2);
    EXPECT_FALSE(cursor.IsTransparent(0, 0));
    EXPECT_FALSE(cursor.IsTransparent(3, 3));
    EXPECT_TRUE(cursor.IsTransparent(4, 0));
    EXPECT_TRUE(cursor.IsTransparent(0, 4));
    // x = 8 is outside the 8 pixel wide cursor, and outside counts as transparent.
    EXPECT_TRUE(cursor.IsTransparent(8, 0));
    EXPECT_EQ(cursor.Image().Pixel(0, 0), kBlack);
}

TEST(Cursor, ReadsColourImagesBottomRowLast) {
    // True means transparent. Mask rows are listed from the top like the colour rows, so the true
    // in the first row is pixel (1, 0).
    const std::vector<std::vector<bool>> mask{{false, true}, {true, false}};
    const auto file = BmpBuilder(2, 2, 24).Rows({{kRed, kGreen}, {kBlue, kWhite}}).Cursor(mask, 1, 0);
    const Cursor cursor = Cursor::FromCur(file);
    EXPECT_EQ(cursor.Image().Pixel(0, 0), kRed);
    EXPECT_EQ(cursor.Image().Pixel(1, 1), kWhite);
    EXPECT_FALSE(cursor.IsTransparent(0, 0));
    EXPECT_TRUE(cursor.IsTransparent(1, 0));
    EXPECT_TRUE(cursor.IsTransparent(0, 1));
    EXPECT_EQ(cursor.HotspotX(), 1);
}

TEST(Cursor, RefusesDamagedFiles) {
    const std::vector<std::vector<bool>> mask{{false, false}, {false, false}};
    const auto good = BmpBuilder(2, 2, 24).Rows({{kRed, kGreen}, {kBlue, kWhite}}).Cursor(mask, 0, 0);
    auto icon = good;
    // The type field of the header: 2 is a cursor and 1 an icon, so an otherwise valid file is
    // refused for its kind.
    icon[2] = 1;
    auto truncated = good;
    truncated.resize(truncated.size() - 2);
    // A hot spot at x = 5 does not fit an image 2 pixels wide.
    const auto hotspotOutside =
        BmpBuilder(2, 2, 24).Rows({{kRed, kGreen}, {kBlue, kWhite}}).Cursor(mask, 5, 0);
    EXPECT_THROW(Cursor::FromCur(icon), BitmapFormatError);
    EXPECT_THROW(Cursor::FromCur(truncated), BitmapFormatError);
    EXPECT_THROW(Cursor::FromCur(hotspotOutside), BitmapFormatError);
    // Ten bytes cannot hold even the 6-byte header and one 16-byte directory entry.
    EXPECT_THROW(Cursor::FromCur(std::vector<std::uint8_t>(10, 0)), BitmapFormatError);
}

} // namespace
