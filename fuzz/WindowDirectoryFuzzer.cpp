// The session's windows file as another process of the same user may have left it: the input is the
// file, read and rewritten by a directory whose process then lists a window of its own, which must be
// found afterwards; and each of its lines, parsed, must come back from what is written for it.

#include "fuzz/ScratchFolder.h"
#include "platform/window/WindowDirectory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr pid_t ownProcess = 4242;

const ScratchFolder& Folder() {
    static const ScratchFolder folder;
    return folder;
}

HWND OwnWindow() {
    return HandleFromValue((static_cast<std::uintptr_t>(ownProcess) << 32) | 8);
}

void ExpectLineRoundTrip(const std::string& line) {
    const std::optional<WindowDirectory::Entry> entry = WindowDirectory::Parse(line);
    if (!entry || entry->className.size() > 4096 || entry->title.size() > 4096)
        return;
    const std::string written = std::to_string(ValueOfHandle(entry->window)) + " " +
                                WindowDirectory::Escaped(entry->className) + "\t" +
                                WindowDirectory::Escaped(entry->title);
    const std::optional<WindowDirectory::Entry> again = WindowDirectory::Parse(written);
    if (!again || again->window != entry->window || again->className != entry->className ||
        again->title != entry->title)
        std::abort();
}

void ExpectEachLineRoundTrips(const std::string& content) {
    std::size_t start = 0;
    for (std::size_t end = content.find('\n'); end != std::string::npos; end = content.find('\n', start)) {
        ExpectLineRoundTrip(content.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    ExpectEachLineRoundTrips(content);
    const std::string path = Folder().Write(WindowDirectory::fileName, data, size);
    // Odd processes count as gone, so lines are dropped as well as kept.
    WindowDirectory directory(path, [](pid_t process) { return process % 2 == 0; });
    directory.Find(nullptr, nullptr, 0);
    directory.Add(OwnWindow(), "Fuzz\tClass", "fuzz title");
    if (!directory.Contains(OwnWindow()) || directory.Find("FUZZ\tclass", "Fuzz Title", 0) != OwnWindow())
        std::abort();
    return 0;
}
