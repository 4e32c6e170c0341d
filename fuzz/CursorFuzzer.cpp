// Cursor files as the resource modules decode them: the picture, its mask and the hot spot.

#include "platform/resources/BitmapFormatError.h"
#include "platform/resources/Cursor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Cursor cursor = Cursor::FromCur({data, size});
        // Every pixel's transparency is asked for when the cursor is drawn.
        for (int y = -1; y <= cursor.Height(); ++y) {
            for (int x = -1; x <= cursor.Width(); ++x)
                cursor.IsTransparent(x, y);
        }
    } catch (const BitmapFormatError&) {
        // A damaged file is refused.
    }
    return 0;
}
