#pragma once
// A 24-bit picture: width, height and one COLORREF per pixel, top row first. Decoded from BMP files
// (1, 4 or 8 bits with a palette, 24 or 32 bits; uncompressed; stored bottom-up or top-down) and
// written back as 24-bit BMP.

#include "platform/base/Types.h"

#include <cstdint>
#include <span>
#include <vector>

class Bitmap {
public:
    // What Pixel answers outside the picture.
    static constexpr COLORREF kNoPixel = 0xFFFFFFFF;

    Bitmap() = default;
    Bitmap(int width, int height, COLORREF fill = RGB(0, 0, 0));

    // Throws BitmapFormatError for a damaged or unsupported file.
    static Bitmap FromBmp(std::span<const std::uint8_t> bytes);
    // A 24-bit, bottom-up BMP file of this picture.
    std::vector<std::uint8_t> ToBmp() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    COLORREF Pixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour); // ignored outside the picture
    const std::vector<COLORREF>& Pixels() const { return m_pixels; }

    bool operator==(const Bitmap&) const = default;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};
