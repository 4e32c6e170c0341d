#pragma once
// Global atoms: names of 1 to 255 characters, matched without regard to case, each with a
// reference count. "#123" names the integer atom 123 (1 to 0xBFFF), which is never counted.
// The table is a file of the session's runtime folder, changed under an exclusive lock, so an atom
// one process adds is read in every other process of the session and is gone for all of them once
// the last reference is deleted. Line i holds atom 0xC000 + i as "<references> <name>"; any other
// line, as a damaged file may hold, is a free slot. Anything but a regular file at the path is
// replaced by a fresh table, and a file larger than the range could fill is cut back to the lines
// the range holds (LockedFile).

#include "platform/base/Types.h"

#include <optional>
#include <string>
#include <vector>

class AtomTable {
public:
    static constexpr std::size_t maxNameLength = 255;
    static constexpr const char* fileName = "atoms";

    // The file is SessionScope::RuntimeDirectory()/atoms unless a path is given.
    explicit AtomTable(std::string path = {});

    // 0 when the name is empty, too long, the table is full or its file cannot be used.
    ATOM Add(const std::string& name);
    ATOM Find(const std::string& name);
    // 0 on success (also for integer atoms); the atom itself when it is unknown.
    ATOM Delete(ATOM atom);
    // The name as first added, or false.
    bool GetName(ATOM atom, std::string& name);
    // The string atoms of the session.
    std::size_t Count();
    const std::string& Path();

    // One slot of the file.
    struct Entry {
        unsigned long references = 0;
        std::string name;
    };

private:
    using Entries = std::vector<Entry>;
    static std::optional<ATOM> IntegerAtom(const std::string& name);
    // Runs `change` on the entries under the file's lock and writes them back when it says so.
    template <class Change> bool Update(Change&& change);
    std::optional<ATOM> FindIn(const Entries& entries, const std::string& name) const;

    std::string m_path;
};
