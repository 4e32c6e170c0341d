// The pictures the status displays load: each decodes, has the size of where it is shown, and has
// a magenta background, the colour the displays make transparent.

#include "platform/resources/Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr COLORREF transparent = RGB(255, 0, 255);

// The expected size is that of the place where the picture is shown: 129 by 20 for headers, 24 by
// 24 for icons.
struct Picture {
    const char* file;
    int width;
    int height;
};

const Picture pictures[] = {
    {"127_header_acquisition.bmp", 129, 20},
    {"128_header_lc_binary.bmp", 129, 20},
    {"129_header_aux_pump_c.bmp", 129, 20},
    {"130_header_lc_ternary.bmp", 129, 20},
    {"731_thermometer.bmp", 24, 24},
    {"733_two_bottles.bmp", 24, 24},
    {"734_pressure_gauge.bmp", 24, 24},
    {"735_stopwatch.bmp", 24, 24},
    {"738_bottle_b.bmp", 24, 24},
    {"739_bottle_c.bmp", 24, 24},
    {"740_bottle_a.bmp", 24, 24},
    {"4047_stream_select_valve.bmp", 24, 24},
    {"4049_vent_valve.bmp", 24, 24},
    {"4050_injection_valve.bmp", 24, 24},
};

// A file that cannot be opened gives an empty vector, which the test reports under the file's name
// before it tries to decode anything.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(StatusBitmaps, EachDecodesAtItsSizeOnATransparentBackground) {
    for (const Picture& picture : pictures) {
        const std::vector<std::uint8_t> bytes = ReadFile(std::string(BITMAP_DIR) + "/" + picture.file);
        ASSERT_FALSE(bytes.empty()) << picture.file;
        const Bitmap bitmap = Bitmap::FromBmp(bytes);
        EXPECT_EQ(bitmap.Width(), picture.width) << picture.file;
        EXPECT_EQ(bitmap.Height(), picture.height) << picture.file;
        // Two opposite corners stand for the background: one at the origin, the other at the last
        // pixel of the expected size.
        EXPECT_EQ(bitmap.Pixel(0, 0), transparent) << picture.file;
        EXPECT_EQ(bitmap.Pixel(picture.width - 1, picture.height - 1), transparent) << picture.file;
        const auto drawn = std::count_if(bitmap.Pixels().begin(), bitmap.Pixels().end(),
                                         [](COLORREF colour) { return colour != transparent; });
        // More than a quarter of the pixels must differ from the background: over 144 of the 576
        // in an icon, over 645 of the 2580 in a header. This catches a picture that decodes at the
        // right size but shows almost nothing.
        EXPECT_GT(drawn, static_cast<std::ptrdiff_t>(bitmap.Pixels().size() / 4))
            << picture.file << " is nearly empty";
    }
}
