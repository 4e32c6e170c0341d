// The session's atoms file as another process of the same user may have left it: the input is the
// file, counted, then an atom is added, found, named and deleted, each as a table over a sound file
// would do it.

#include "fuzz/ScratchFolder.h"
#include "platform/base/AsciiText.h"
#include "platform/window/AtomTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const ScratchFolder& Folder() {
    static const ScratchFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AtomTable table(Folder().Write(AtomTable::fileName, data, size));
    const std::size_t before = table.Count();
    const ATOM atom = table.Add("Fuzz.Atom");
    if (atom == 0)
        return 0; // a full table, or a name counted as often as it can be
    std::string name;
    if (atom < 0xC000 || table.Find("FUZZ.atom") != atom || !table.GetName(atom, name) ||
        !AsciiText::EqualNoCase(name, "Fuzz.Atom") || table.Count() < before || table.Count() > before + 1)
        std::abort();
    if (table.Delete(atom) != 0)
        std::abort();
    return 0;
}
