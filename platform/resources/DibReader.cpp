/*
 * Decodes an uncompressed device-independent bitmap, the part that BMP and cursor files have in
 * common. The constructor does the checking: header first, then palette, then whether the pixel
 * rows, and a cursor's mask rows, fit in the data. ReadImage and ReadMask rely on those checks and
 * walk the rows from the top of the picture, while StoredRow hides whether they are stored
 * bottom-up. The reader keeps only a view of the bytes, so the caller must keep them alive while
 * it is in use.
 */
#include "platform/resources/DibReader.h"

#include "platform/base/LittleEndian.h"
#include "platform/resources/BitmapFormatError.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::size_t kBitFieldsSize = 12;

// Bytes per stored row, rounded up to whole 32-bit units. For 33 pixels of 1 bit, (33 + 31) / 32 *
// 4 gives 8 bytes.
std::size_t StrideOf(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

// The masks start at byte 40 in either layout: right behind a 40-byte header, or as fields inside
// a longer one. Only the order that ReadPixel assumes is accepted, with blue in the lowest byte
// and red in the third.
void CheckStandardMasks(std::span<const std::uint8_t> dib) {
    if (dib.size() < DibReader::kInfoHeaderSize + kBitFieldsSize ||
        LittleEndian::Read32(dib, 40) != 0x00FF0000 || LittleEndian::Read32(dib, 44) != 0x0000FF00 ||
        LittleEndian::Read32(dib, 48) != 0x000000FF)
        throw BitmapFormatError("only the standard 8-8-8 colour masks are supported");
}

} // namespace

DibReader::DibReader(std::span<const std::uint8_t> dib, std::optional<std::size_t> pixelOffset,
                     bool maskFollows)
    : m_dib(dib) {
    // Must come first: the palette and stride steps below depend on the width, height and bit
    // count it sets.
    ReadHeader(maskFollows);
    const std::uint32_t headerSize = LittleEndian::Read32(dib, 0);
    const std::uint32_t compression = LittleEndian::Read32(dib, 16);
    // Separate masks push the palette back by 12 bytes only behind a 40-byte header; longer
    // headers already count them in their own size.
    const std::size_t masksSize =
        (compression == kBitFields && headerSize == kInfoHeaderSize) ? kBitFieldsSize : 0;
    const std::size_t paletteOffset = headerSize + masksSize;
    ReadPalette(paletteOffset, LittleEndian::Read32(dib, 32));
    // The palette has 4 bytes per entry, so a 40-byte header with 16 colours puts the pixels at 40
    // + 64 = 104 when no offset is given.
    m_pixelOffset = pixelOffset.value_or(paletteOffset + m_palette.size() * 4);
    if (m_pixelOffset < headerSize)
        throw BitmapFormatError("bitmap pixel data overlaps its header");
    m_stride = StrideOf(m_width, m_bitCount);
    CheckPixelData(maskFollows);
}

void DibReader::ReadHeader(bool maskFollows) {
    const std::uint32_t headerSize = LittleEndian::Read32(m_dib, 0);
    if (m_dib.size() < kInfoHeaderSize || headerSize < kInfoHeaderSize || headerSize > m_dib.size())
        throw BitmapFormatError(
            "bitmap header missing or damaged (only the 40-byte header and later are supported)");
    const std::int32_t width = static_cast<std::int32_t>(LittleEndian::Read32(m_dib, 4));
    const std::int32_t storedHeight = static_cast<std::int32_t>(LittleEndian::Read32(m_dib, 8));
    if (width <= 0 || width > kMaximumSide)
        throw BitmapFormatError("bitmap width " + std::to_string(width) + " out of range (1 to 16384)");
    // Up to twice the side limit passes here because a cursor's height counts picture and mask
    // together. The lower bound also keeps the most negative 32-bit value away from std::abs,
    // which could not represent its result.
    if (storedHeight == 0 || storedHeight < -kMaximumSide || storedHeight > 2 * kMaximumSide)
        throw BitmapFormatError("bitmap height " + std::to_string(storedHeight) + " out of range");
    // A cursor's height is halved below, so an odd one would not split into picture and mask.
    if (maskFollows && (storedHeight < 0 || storedHeight % 2 != 0))
        throw BitmapFormatError("cursor image height must be positive and even (picture and mask)");
    m_width = width;
    m_topDown = storedHeight < 0;
    // A cursor stored with height 64 has a picture 32 rows high. A negative height means top-down
    // rows, and only its size matters here.
    m_height = maskFollows ? storedHeight / 2 : std::abs(storedHeight);
    // Catches plain bitmaps that used the doubled allowance above. The pixel limit is divided by
    // the height, which is at least 1 here, so no product can overflow.
    if (m_height > kMaximumSide || m_width > kMaximumPixels / m_height)
        throw BitmapFormatError("bitmap too large");
    if (LittleEndian::Read16(m_dib, 12) != 1)
        throw BitmapFormatError("bitmap must have exactly one colour plane");
    m_bitCount = LittleEndian::Read16(m_dib, 14);
    if (m_bitCount != 1 && m_bitCount != 4 && m_bitCount != 8 && m_bitCount != 24 && m_bitCount != 32)
        throw BitmapFormatError("unsupported bitmap depth of " + std::to_string(m_bitCount) +
                                " bits (1, 4, 8, 24 and 32 are supported)");
    const std::uint32_t compression = LittleEndian::Read32(m_dib, 16);
    // Bit fields at any other depth fall through to the next test and are refused as compressed.
    if (compression == kBitFields && m_bitCount == 32)
        CheckStandardMasks(m_dib);
    else if (compression != kUncompressed)
        throw BitmapFormatError("compressed bitmaps are not supported (compression " +
                                std::to_string(compression) + ")");
}

void DibReader::ReadPalette(std::size_t paletteOffset, std::uint32_t coloursUsed) {
    // Palette size limit by depth: 2, 16 or 256 colours for 1, 4 or 8 bits. Deeper images need no
    // palette but may carry one of up to 256 entries.
    const std::uint32_t largest = m_bitCount <= 8 ? (1u << m_bitCount) : 256u;
    if (coloursUsed > largest)
        throw BitmapFormatError("bitmap palette of " + std::to_string(coloursUsed) + " colours is too large");
    // Zero stands for a full palette at 8 bits or fewer, so a 4-bit image gets 16 entries; at 24
    // or 32 bits it means none.
    const std::uint32_t count = (m_bitCount <= 8 && coloursUsed == 0) ? largest : coloursUsed;
    // Compares whole entries left with entries needed, after making sure that the subtraction
    // cannot wrap.
    if (paletteOffset > m_dib.size() || (m_dib.size() - paletteOffset) / 4 < count)
        throw BitmapFormatError("bitmap palette ends early");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = paletteOffset + i * 4;
        // Entries are stored blue, green, red and a fourth byte, which is skipped.
        m_palette.push_back(RGB(m_dib[entry + 2], m_dib[entry + 1], m_dib[entry]));
    }
}

// StoredRow does no range check of its own, so this is what keeps its rows inside the data. A 32 x
// 32 cursor of 4 bits needs (16 + 4) * 32 = 640 bytes.
void DibReader::CheckPixelData(bool maskFollows) const {
    const std::size_t maskStride = maskFollows ? StrideOf(m_width, 1) : 0;
    const std::size_t needed = (m_stride + maskStride) * static_cast<std::size_t>(m_height);
    if (m_pixelOffset > m_dib.size() || m_dib.size() - m_pixelOffset < needed)
        throw BitmapFormatError(
            "bitmap pixel data ends early: " + std::to_string(needed) + " bytes needed, " +
            std::to_string(m_pixelOffset > m_dib.size() ? 0 : m_dib.size() - m_pixelOffset) + " present");
}

std::span<const std::uint8_t> DibReader::StoredRow(std::size_t firstByte, std::size_t stride,
                                                   int imageRow) const {
    // In a bottom-up image 32 rows high, picture row 0 is stored row 31.
    const int storedRow = m_topDown ? imageRow : m_height - 1 - imageRow;
    return m_dib.subspan(firstByte + static_cast<std::size_t>(storedRow) * stride, stride);
}

COLORREF DibReader::ReadPixel(std::span<const std::uint8_t> row, int x) const {
    const std::size_t column = static_cast<std::size_t>(x);
    if (m_bitCount >= 24) {
        // Pixels take 3 or 4 bytes, in the order blue, green, red; the fourth byte of a 32-bit
        // pixel is ignored.
        const std::size_t at = column * static_cast<std::size_t>(m_bitCount / 8);
        return RGB(row[at + 2], row[at + 1], row[at]);
    }
    const std::size_t bit = column * static_cast<std::size_t>(m_bitCount);
    // The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 2 starts at bit 8, so it is
    // in byte 1 with shift 4; x = 3 has shift 0.
    const unsigned shift = 8 - static_cast<unsigned>(m_bitCount) - static_cast<unsigned>(bit % 8);
    const unsigned index = (row[bit / 8] >> shift) & ((1u << m_bitCount) - 1);
    // A palette may hold fewer colours than the depth can address, so an index can still miss it;
    // this error therefore appears while reading pixels, not in the constructor.
    if (index >= m_palette.size())
        throw BitmapFormatError("palette index " + std::to_string(index) + " out of range (the palette has " +
                                std::to_string(m_palette.size()) + " colours)");
    return m_palette[index];
}

Bitmap DibReader::ReadImage() const {
    Bitmap image(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        const auto row = StoredRow(m_pixelOffset, m_stride, y);
        for (int x = 0; x < m_width; ++x)
            image.SetPixel(x, y, ReadPixel(row, x));
    }
    return image;
}

// Call this only on a reader constructed with maskFollows true; otherwise the mask's bytes were
// not included in the size check.
std::vector<bool> DibReader::ReadMask() const {
    const std::size_t maskStride = StrideOf(m_width, 1);
    // The mask starts right after the last picture row and has its own stride, at 1 bit per pixel.
    const std::size_t maskOffset = m_pixelOffset + m_stride * static_cast<std::size_t>(m_height);
    std::vector<bool> transparent;
    transparent.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    // Elements are appended row by row from the top, the order in which Cursor indexes them. A set
    // bit means transparent; x = 10 reads byte 1 with shift 5.
    for (int y = 0; y < m_height; ++y) {
        const auto row = StoredRow(maskOffset, maskStride, y);
        for (int x = 0; x < m_width; ++x)
            transparent.push_back(((row[static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) & 1) != 0);
    }
    return transparent;
}
