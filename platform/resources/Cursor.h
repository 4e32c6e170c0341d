#pragma once
// A mouse cursor: its picture, which pixels are transparent, and the hot spot that marks the pointer's
// position. Decoded from classic cursor (.cur) files; the first image of the file is used.

#include "platform/resources/Bitmap.h"

class Cursor {
public:
    Cursor(Bitmap image, std::vector<bool> transparent, int hotspotX, int hotspotY);

    // Throws BitmapFormatError for a damaged or unsupported file.
    static Cursor FromCur(std::span<const std::uint8_t> bytes);

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    int HotspotX() const { return m_hotspotX; }
    int HotspotY() const { return m_hotspotY; }
    const Bitmap& Image() const { return m_image; }
    // True where the cursor shows what lies beneath it; also true outside the picture.
    bool IsTransparent(int x, int y) const;

private:
    Bitmap m_image;
    std::vector<bool> m_transparent;
    int m_hotspotX;
    int m_hotspotY;
};
