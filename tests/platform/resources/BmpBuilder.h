#pragma once
// Builds BMP and cursor files byte by byte for the decoder tests, independently of Bitmap::ToBmp.

#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class BmpBuilder {
public:
    // A picture of `bitCount` bits per pixel. Rows are given top row first, as palette indices
    // (1, 4 and 8 bits) or as colours (24 and 32 bits).
    BmpBuilder(int width, int height, int bitCount);

    BmpBuilder& Palette(std::vector<COLORREF> colours);
    BmpBuilder& Rows(std::vector<std::vector<std::uint32_t>> rows);
    BmpBuilder& TopDown();
    BmpBuilder& Compression(std::uint32_t compression);

    // The info header, palette and pixel rows.
    std::vector<std::uint8_t> Dib() const;
    // A whole BMP file.
    std::vector<std::uint8_t> File() const;
    // A cursor file whose image is this picture with the mask (true = transparent) after it.
    std::vector<std::uint8_t> Cursor(const std::vector<std::vector<bool>>& mask, int hotspotX,
                                     int hotspotY) const;

private:
    std::vector<std::uint8_t> Header(int storedHeight) const;
    std::vector<std::uint8_t> PixelRows() const;
    static std::vector<std::uint8_t> PackedRow(const std::vector<std::uint32_t>& values, int bitCount);

    int m_width;
    int m_height;
    int m_bitCount;
    bool m_topDown = false;
    std::uint32_t m_compression = 0;
    std::vector<COLORREF> m_palette;
    std::vector<std::vector<std::uint32_t>> m_rows;
};
