/*
 * Holds a picture as a row-by-row array of colours and converts it from and to BMP files. Reading
 * checks the 14-byte file header here and leaves the rest to DibReader, which sees only the bytes
 * after that header. Writing builds both headers and the padded rows directly. Pixel access is
 * bounds-checked, so coordinates outside the picture never reach the array.
 */
#include "platform/resources/Bitmap.h"

#include "platform/base/LittleEndian.h"
#include "platform/resources/BitmapFormatError.h"
#include "platform/resources/DibReader.h"

#include <stdexcept>

namespace {

constexpr std::size_t kFileHeaderSize = 14;

} // namespace

Bitmap::Bitmap(int width, int height, COLORREF fill)
    : m_width(width)
    , m_height(height) {
    // Dividing the limit by width avoids the overflow that width * height could cause in int; the
    // width > 0 test keeps a zero width from dividing by zero.
    if (width < 0 || height < 0 || (width > 0 && height > DibReader::kMaximumPixels / width))
        throw std::invalid_argument("bitmap size out of range");
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Bitmap Bitmap::FromBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeaderSize + DibReader::kInfoHeaderSize)
        throw BitmapFormatError("bitmap file too short (" + std::to_string(bytes.size()) + " bytes)");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        throw BitmapFormatError("not a bitmap file (no 'BM' signature)");
    // The offset at byte 10 counts from the start of the file.
    const std::uint32_t pixelOffset = LittleEndian::Read32(bytes, 10);
    if (pixelOffset < kFileHeaderSize || pixelOffset > bytes.size())
        throw BitmapFormatError("bitmap pixel offset " + std::to_string(pixelOffset) +
                                " lies outside the file");
    // DibReader counts from the info header, so the file header is taken off: a stored offset of
    // 54 becomes 40. The false says that no mask follows the pixels.
    const DibReader reader(bytes.subspan(kFileHeaderSize), pixelOffset - kFileHeaderSize, false);
    return reader.ReadImage();
}

std::vector<std::uint8_t> Bitmap::ToBmp() const {
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and gets 12.
    const std::size_t stride = (static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(m_height);
    const std::size_t headersSize = kFileHeaderSize + DibReader::kInfoHeaderSize;
    std::vector<std::uint8_t> file;
    file.reserve(headersSize + imageSize);
    file.push_back('B');
    file.push_back('M');
    LittleEndian::Append32(file, static_cast<std::uint32_t>(headersSize + imageSize));
    LittleEndian::Append32(file, 0);
    LittleEndian::Append32(file, static_cast<std::uint32_t>(headersSize));
    LittleEndian::Append32(file, DibReader::kInfoHeaderSize);
    LittleEndian::Append32(file, static_cast<std::uint32_t>(m_width));
    // A positive height marks the rows as stored bottom-up, which the loop below must match.
    LittleEndian::Append32(file, static_cast<std::uint32_t>(m_height));
    LittleEndian::Append16(file, 1);
    LittleEndian::Append16(file, 24);
    LittleEndian::Append32(file, 0);
    LittleEndian::Append32(file, static_cast<std::uint32_t>(imageSize));
    LittleEndian::Append32(file, 2835); // 72 dpi
    LittleEndian::Append32(file, 2835);
    LittleEndian::Append32(file, 0);
    LittleEndian::Append32(file, 0);
    // The last picture row is written first, each pixel as blue, green, red.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const COLORREF colour = Pixel(x, y);
            file.push_back(GetBValue(colour));
            file.push_back(GetGValue(colour));
            file.push_back(GetRValue(colour));
        }
        // Fills the row up to the stride with zeros; for a width of 3 that is 3 bytes.
        file.resize(file.size() + (stride - static_cast<std::size_t>(m_width) * 3), 0);
    }
    return file;
}

COLORREF Bitmap::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return kNoPixel;
    // Rows lie one after another, so in a picture 10 wide, pixel (3, 2) is element 23.
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

void Bitmap::SetPixel(int x, int y, COLORREF colour) {
    if (Contains(x, y))
        m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                 static_cast<std::size_t>(x)] = colour;
}
