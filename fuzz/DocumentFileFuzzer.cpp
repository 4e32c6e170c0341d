// Document files with several data objects, as the host document opens them: the container, then
// each object's stored text as the method model library reads it. A container that reads must be
// written back to one that reads to the same parts.

#include "host/framework/DocumentFileFormat.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DocumentFileFormat::Parts parts;
    CString reason;
    if (!DocumentFileFormat::Read(text, parts, reason))
        return 0;
    DocumentFileFormat::Parts reread;
    if (!DocumentFileFormat::Read(DocumentFileFormat::Write(parts), reread, reason) || reread != parts)
        std::abort();
    for (const auto& [name, stored] : parts) {
        CorvanMirelMethod method;
        CString error;
        MethodFileFormat::Read(stored, method, error);
    }
    return 0;
}
