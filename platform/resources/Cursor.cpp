/*
 * Decodes a cursor file into a picture, a transparency mask and a hot spot. FromCur checks the
 * directory and its first entry, cuts out the image bytes they point to and has DibReader decode
 * both picture and mask from them. The constructor then ties the two together by requiring one
 * mask element per pixel.
 */
#include "platform/resources/Cursor.h"

#include "platform/base/LittleEndian.h"
#include "platform/resources/BitmapFormatError.h"
#include "platform/resources/DibReader.h"

#include <stdexcept>

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint16_t kCursorType = 2;

} // namespace

Cursor::Cursor(Bitmap image, std::vector<bool> transparent, int hotspotX, int hotspotY)
    : m_image(std::move(image))
    , m_transparent(std::move(transparent))
    , m_hotspotX(hotspotX)
    , m_hotspotY(hotspotY) {
    // IsTransparent indexes the mask by the picture's width and height, so a shorter mask would be
    // read past its end.
    if (m_transparent.size() != m_image.Pixels().size())
        throw std::invalid_argument("cursor mask and picture differ in size");
}

Cursor Cursor::FromCur(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kDirectorySize + kEntrySize)
        throw BitmapFormatError("cursor file too short (" + std::to_string(bytes.size()) + " bytes)");
    if (LittleEndian::Read16(bytes, 0) != 0 || LittleEndian::Read16(bytes, 2) != kCursorType)
        throw BitmapFormatError("not a cursor file");
    if (LittleEndian::Read16(bytes, 4) == 0)
        throw BitmapFormatError("cursor file holds no image");
    // In a cursor's directory entry, bytes 4 and 6 hold the hot spot, 8 the image size and 12 its
    // offset from the start of the file.
    const int hotspotX = LittleEndian::Read16(bytes, kDirectorySize + 4);
    const int hotspotY = LittleEndian::Read16(bytes, kDirectorySize + 6);
    const std::uint32_t imageSize = LittleEndian::Read32(bytes, kDirectorySize + 8);
    const std::uint32_t imageOffset = LittleEndian::Read32(bytes, kDirectorySize + 12);
    // The offset is tested first so that the subtraction cannot wrap. With 100 bytes and offset
    // 90, 10 remain, and an image size of 20 is refused.
    if (imageOffset > bytes.size() || bytes.size() - imageOffset < imageSize)
        throw BitmapFormatError("cursor image lies outside the file");
    const auto image = bytes.subspan(imageOffset, imageSize);
    // Tested before DibReader runs, which would take the PNG signature for a header size and
    // report a damaged header.
    if (image.size() >= 4 && image[0] == 0x89 && image[1] == 'P')
        throw BitmapFormatError("compressed (PNG) cursor images are not supported");
    // Without a given offset, the pixels are taken to start right after the header and palette.
    const DibReader reader(image, std::nullopt, true);
    if (hotspotX >= reader.Width() || hotspotY >= reader.Height())
        throw BitmapFormatError("cursor hot spot lies outside its picture");
    return Cursor(reader.ReadImage(), reader.ReadMask(), hotspotX, hotspotY);
}

bool Cursor::IsTransparent(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return true;
    return m_transparent[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
                         static_cast<std::size_t>(x)];
}
