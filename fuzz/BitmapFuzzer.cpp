// BMP files as the resource modules decode them. A picture that decodes must come back unchanged
// from the 24-bit file it writes.

#include "platform/resources/Bitmap.h"
#include "platform/resources/BitmapFormatError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bitmap picture;
    try {
        picture = Bitmap::FromBmp({data, size});
    } catch (const BitmapFormatError&) {
        return 0;
    }
    if (Bitmap::FromBmp(picture.ToBmp()) != picture)
        std::abort();
    return 0;
}
