#pragma once
// Reads a device-independent bitmap: the info header, the palette and the pixel rows that BMP files
// and cursor images share. Checks every size before it reads, so a damaged file is reported, never
// read past.

#include "platform/resources/Bitmap.h"

#include <cstdint>
#include <optional>

class DibReader {
public:
    static constexpr int kMaximumSide = 16384;
    static constexpr int kMaximumPixels = 1 << 24;
    // The size of the info header a bitmap is written with, and the least one read.
    static constexpr std::uint32_t kInfoHeaderSize = 40;

    // `dib` begins with the info header. The pixel rows start at `pixelOffset` within it, or right
    // after the palette when none is given. A cursor image (`maskFollows`) stores a doubled height:
    // its picture, then a one-bit mask of the same size. Throws BitmapFormatError.
    DibReader(std::span<const std::uint8_t> dib, std::optional<std::size_t> pixelOffset, bool maskFollows);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Bitmap ReadImage() const;
    // One flag per pixel, top row first: true where the mask makes the pixel transparent.
    std::vector<bool> ReadMask() const;

private:
    void ReadHeader(bool maskFollows);
    void ReadPalette(std::size_t paletteOffset, std::uint32_t coloursUsed);
    void CheckPixelData(bool maskFollows) const;
    std::span<const std::uint8_t> StoredRow(std::size_t firstByte, std::size_t stride, int imageRow) const;
    COLORREF ReadPixel(std::span<const std::uint8_t> row, int x) const;

    std::span<const std::uint8_t> m_dib;
    int m_width = 0;
    int m_height = 0;
    bool m_topDown = false;
    int m_bitCount = 0;
    std::vector<COLORREF> m_palette;
    std::size_t m_pixelOffset = 0;
    std::size_t m_stride = 0;
};
