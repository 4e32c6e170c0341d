/*
 * Turns a picture described in memory into the raw bytes of a DIB, a BMP file or a cursor file.
 * The chained setters store the palette, rows, row direction and compression value, and Dib, File
 * and Cursor assemble their bytes from that state without changing it. Rows must have supplied at
 * least as many rows as the height before an output is requested, because they are indexed without
 * a check.
 */
#include "BmpBuilder.h"

namespace {

// Low byte first: 0x1234 goes out as 34 12, and bits above the 16th are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

BmpBuilder::BmpBuilder(int width, int height, int bitCount)
    : m_width(width)
    , m_height(height)
    , m_bitCount(bitCount) {}

BmpBuilder& BmpBuilder::Palette(std::vector<COLORREF> colours) {
    m_palette = std::move(colours);
    return *this;
}

BmpBuilder& BmpBuilder::Rows(std::vector<std::vector<std::uint32_t>> rows) {
    m_rows = std::move(rows);
    return *this;
}

BmpBuilder& BmpBuilder::TopDown() {
    m_topDown = true;
    return *this;
}

BmpBuilder& BmpBuilder::Compression(std::uint32_t compression) {
    m_compression = compression;
    return *this;
}

// The stored height is passed in because it says more than the picture's height: a negative one
// marks rows stored top first, and a cursor stores double. A height of -2 goes out as FE FF FF FF.
std::vector<std::uint8_t> BmpBuilder::Header(int storedHeight) const {
    std::vector<std::uint8_t> header;
    Put32(header, 40);
    Put32(header, static_cast<std::uint32_t>(m_width));
    Put32(header, static_cast<std::uint32_t>(storedHeight));
    Put16(header, 1);
    Put16(header, static_cast<std::uint32_t>(m_bitCount));
    Put32(header, m_compression);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, static_cast<std::uint32_t>(m_palette.size()));
    Put32(header, 0);
    for (COLORREF colour : m_palette) {
        header.push_back(GetBValue(colour));
        header.push_back(GetGValue(colour));
        header.push_back(GetRValue(colour));
        header.push_back(0);
    }
    return header;
}

std::vector<std::uint8_t> BmpBuilder::PackedRow(const std::vector<std::uint32_t>& values, int bitCount) {
    std::vector<std::uint8_t> row;
    if (bitCount >= 24) {
        for (std::uint32_t colour : values) {
            row.push_back(GetBValue(colour));
            row.push_back(GetGValue(colour));
            row.push_back(GetRValue(colour));
            if (bitCount == 32)
                row.push_back(0xFF);
        }
    } else {
        row.assign((values.size() * static_cast<std::size_t>(bitCount) + 7) / 8, 0);
        for (std::size_t x = 0; x < values.size(); ++x) {
            const std::size_t bit = x * static_cast<std::size_t>(bitCount);
            // The leftmost pixel takes the highest bits. With 4 bits, pixel 1 starts at bit 4 and
            // shifts by 8 - 4 - 4 = 0, into the low half of byte 0. A value wider than bitCount
            // would spill into the pixel before it.
            row[bit / 8] |= static_cast<std::uint8_t>(values[x] << (8 - bitCount - bit % 8));
        }
    }
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and become 12.
    row.resize((row.size() + 3) / 4 * 4, 0);
    return row;
}

std::vector<std::uint8_t> BmpBuilder::PixelRows() const {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < m_height; ++i) {
        const int row = m_topDown ? i : m_height - 1 - i;
        Append(pixels, PackedRow(m_rows[static_cast<std::size_t>(row)], m_bitCount));
    }
    return pixels;
}

std::vector<std::uint8_t> BmpBuilder::Dib() const {
    std::vector<std::uint8_t> dib = Header(m_topDown ? -m_height : m_height);
    Append(dib, PixelRows());
    return dib;
}

std::vector<std::uint8_t> BmpBuilder::File() const {
    const std::vector<std::uint8_t> dib = Dib();
    // Offset of the pixels from the start of the file; a palette of 2 colours gives 14 + 40 + 8 =
    // 62.
    const std::uint32_t headersSize = 14 + 40 + static_cast<std::uint32_t>(m_palette.size() * 4);
    std::vector<std::uint8_t> file{'B', 'M'};
    Put32(file, static_cast<std::uint32_t>(14 + dib.size()));
    Put32(file, 0);
    Put32(file, headersSize);
    Append(file, dib);
    return file;
}

std::vector<std::uint8_t> BmpBuilder::Cursor(const std::vector<std::vector<bool>>& mask, int hotspotX,
                                             int hotspotY) const {
    // The doubled height covers the picture and the mask rows that follow it.
    std::vector<std::uint8_t> image = Header(2 * m_height);
    Append(image, PixelRows());
    for (int i = 0; i < m_height; ++i) {
        const auto& maskRow = mask[static_cast<std::size_t>(m_height - 1 - i)];
        Append(image, PackedRow(std::vector<std::uint32_t>(maskRow.begin(), maskRow.end()), 1));
    }
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 2);
    Put16(file, 1);
    file.push_back(static_cast<std::uint8_t>(m_width));
    file.push_back(static_cast<std::uint8_t>(m_height));
    file.push_back(0);
    file.push_back(0);
    Put16(file, static_cast<std::uint32_t>(hotspotX));
    Put16(file, static_cast<std::uint32_t>(hotspotY));
    Put32(file, static_cast<std::uint32_t>(image.size()));
    // The image starts after the 6-byte file header and one 16-byte directory entry.
    Put32(file, 22);
    Append(file, image);
    return file;
}
