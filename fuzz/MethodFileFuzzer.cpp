// Method files as the method model library reads them. A method that reads must write a file that
// reads back to the same method, so nothing a user saves is changed by opening and saving it again.

#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string WrittenOrAbort(const CorvanMirelMethod& method) {
    std::string text;
    CString error;
    if (!MethodFileFormat::Write(method, text, error))
        std::abort();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CorvanMirelMethod method;
    CString error;
    if (!MethodFileFormat::Read(text, method, error))
        return 0;
    const std::string written = WrittenOrAbort(method);
    CorvanMirelMethod reread;
    if (!MethodFileFormat::Read(written, reread, error) || WrittenOrAbort(reread) != written)
        std::abort();
    return 0;
}
