// Host settings files as GetIniString reads them: the input is the file, looked up for a key in
// buffers of several sizes, each exactly as large as it claims so a write past it is caught.

#include "fuzz/ScratchFolder.h"
#include "host/utility/GetIniString.h"
#include "host/utility/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const ScratchFolder& Folder() {
    static const ScratchFolder folder;
    return folder;
}

void ReadIntoBufferOf(DWORD size) {
    const auto buffer = std::make_unique<char[]>(size);
    const DWORD copied = GetIniString("Acquisition", "ExternalProgram", "Empty", buffer.get(), size);
    if (copied >= size || buffer[copied] != '\0')
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ORVANTIS_INI", (Folder().Path() + "/orvantis.ini").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IniFile parsed = IniFile::Parse({reinterpret_cast<const char*>(data), size});
    parsed.Find("Acquisition", "ExternalProgram");
    parsed.Find("", "");
    Folder().Write("orvantis.ini", data, size);
    for (const DWORD bufferSize : {1u, 8u, 260u})
        ReadIntoBufferOf(bufferSize);
    return 0;
}
