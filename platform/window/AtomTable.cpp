#include "platform/window/AtomTable.h"

#include "platform/base/AsciiText.h"

#include <charconv>

namespace {

constexpr ATOM firstStringAtom = 0xC000;
constexpr ATOM lastIntegerAtom = 0xBFFF;

} // namespace

std::optional<ATOM> AtomTable::IntegerAtom(const std::string& name) {
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    unsigned value = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + 1, last, value);
    if (error != std::errc() || end != last || value == 0 || value > lastIntegerAtom)
        return std::nullopt;
    return static_cast<ATOM>(value);
}

ATOM AtomTable::FreeAtom() const {
    ATOM candidate = firstStringAtom;
    for (const auto& [atom, entry] : m_atoms) {
        if (atom != candidate)
            break;
        if (candidate == 0xFFFF)
            return 0;
        ++candidate;
    }
    return candidate;
}

ATOM AtomTable::Add(const std::string& name) {
    if (name.empty() || name.size() > maxNameLength)
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name))
        return *integer;
    const std::string folded = AsciiText::Folded(name);
    if (const auto found = m_byFoldedName.find(folded); found != m_byFoldedName.end()) {
        ++m_atoms[found->second].references;
        return found->second;
    }
    const ATOM atom = FreeAtom();
    if (atom == 0)
        return 0;
    m_atoms[atom] = Entry{name, 1};
    m_byFoldedName[folded] = atom;
    return atom;
}

ATOM AtomTable::Find(const std::string& name) const {
    if (name.empty() || name.size() > maxNameLength)
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name))
        return *integer;
    const auto found = m_byFoldedName.find(AsciiText::Folded(name));
    return found == m_byFoldedName.end() ? 0 : found->second;
}

ATOM AtomTable::Delete(ATOM atom) {
    if (atom != 0 && atom <= lastIntegerAtom)
        return 0;
    const auto found = m_atoms.find(atom);
    if (found == m_atoms.end())
        return atom;
    if (--found->second.references == 0) {
        m_byFoldedName.erase(AsciiText::Folded(found->second.name));
        m_atoms.erase(found);
    }
    return 0;
}

bool AtomTable::GetName(ATOM atom, std::string& name) const {
    if (atom != 0 && atom <= lastIntegerAtom) {
        name = "#" + std::to_string(atom);
        return true;
    }
    const auto found = m_atoms.find(atom);
    if (found == m_atoms.end())
        return false;
    name = found->second.name;
    return true;
}
