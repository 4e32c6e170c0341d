#pragma once
// Global atoms: names of 1 to 255 characters, matched without regard to case, each with a
// reference count. "#123" names the integer atom 123 (1 to 0xBFFF), which is never counted.

#include "platform/base/Types.h"

#include <map>
#include <optional>
#include <string>

class AtomTable {
public:
    static constexpr std::size_t maxNameLength = 255;

    // 0 when the name is empty, too long or the table is full.
    ATOM Add(const std::string& name);
    ATOM Find(const std::string& name) const;
    // 0 on success (also for integer atoms); the atom itself when it is unknown.
    ATOM Delete(ATOM atom);
    // The name as first added, or nothing.
    bool GetName(ATOM atom, std::string& name) const;
    std::size_t Count() const { return m_atoms.size(); }

private:
    struct Entry {
        std::string name;
        int references = 0;
    };
    static std::optional<ATOM> IntegerAtom(const std::string& name);
    ATOM FreeAtom() const;

    std::map<ATOM, Entry> m_atoms;
    std::map<std::string, ATOM> m_byFoldedName;
};
