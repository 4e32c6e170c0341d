/*
 * Keeps a table of counted names in a file, where the line a name stands on gives its atom. Every
 * operation on string atoms goes through Update: it opens the locked file, parses the lines into
 * entries, runs the caller's change and writes the text back when that returns true. Nothing but
 * the path is kept between calls, so each call reads what other processes wrote. Names such as
 * "#123" are turned into numbers before that and do not touch the file.
 */
#include "platform/window/AtomTable.h"

#include "platform/base/AsciiText.h"
#include "platform/base/SessionScope.h"
#include "platform/system/LockedFile.h"

#include <charconv>
#include <exception>

namespace {

constexpr ATOM firstStringAtom = 0xC000;
constexpr ATOM lastIntegerAtom = 0xBFFF;
constexpr std::size_t slotCount = 0x10000 - firstStringAtom;
// The longest line has ten digits of count, a space, 255 characters of name and the newline: 267
// bytes. With 0x4000 slots the file can reach 4,374,528 bytes.
constexpr std::size_t maxLineLength = 10 + 1 + AtomTable::maxNameLength + 1;
constexpr std::size_t maxAtomFileSize = slotCount * maxLineLength;
constexpr unsigned long maxReferences = 0xFFFFFFFF;

// A line break in a name would split its line and shift the atoms of all later slots. The length 3
// is given so that the NUL in the literal counts as one of the searched characters.
bool IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= AtomTable::maxNameLength &&
           name.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// "<references> <name>", references from 1; anything else is a free slot.
AtomTable::Entry ParseLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    // The largest count, 4294967295, has ten digits, so a space further along cannot end a valid
    // count.
    if (space == std::string_view::npos || space == 0 || space > 10)
        return {};
    unsigned long references = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + space, references);
    const std::string_view name = line.substr(space + 1);
    if (error != std::errc() || end != line.data() + space || references == 0 || references > maxReferences ||
        !IsValidName(name))
        return {};
    return {references, std::string(name)};
}

std::vector<AtomTable::Entry> ParseEntries(const std::string& content) {
    std::vector<AtomTable::Entry> entries;
    std::size_t start = 0;
    for (std::size_t end = content.find('\n'); end != std::string::npos && entries.size() < slotCount;
         end = content.find('\n', start)) {
        // Free slots are pushed too, since the position in the vector is the atom: the third line
        // is always 0xC002. Text after the last newline is dropped.
        entries.push_back(ParseLine(std::string_view(content).substr(start, end - start)));
        start = end + 1;
    }
    return entries;
}

std::string Serialise(std::vector<AtomTable::Entry>& entries) {
    // Free slots at the end can go, but one between used slots must stay as an empty line, or the
    // later atoms would change their numbers.
    while (!entries.empty() && entries.back().references == 0)
        entries.pop_back();
    std::string content;
    for (const AtomTable::Entry& entry : entries)
        content += entry.references == 0 ? "\n" : std::to_string(entry.references) + " " + entry.name + "\n";
    return content;
}

ATOM AtomOfSlot(std::size_t slot) {
    return static_cast<ATOM>(firstStringAtom + slot);
}

} // namespace

AtomTable::AtomTable(std::string path)
    : m_path(std::move(path)) {}

const std::string& AtomTable::Path() {
    if (m_path.empty())
        m_path = SessionScope::RuntimeDirectory() + "/" + fileName;
    return m_path;
}

std::optional<ATOM> AtomTable::IntegerAtom(const std::string& name) {
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    unsigned value = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + 1, last, value);
    // The digits must reach the end of the name and stay in range, so "#12a" and "#70000" are
    // ordinary string names.
    if (error != std::errc() || end != last || value == 0 || value > lastIntegerAtom)
        return std::nullopt;
    return static_cast<ATOM>(value);
}

template <class Change> bool AtomTable::Update(Change&& change) {
    try {
        // Lives until the end of the block, so reading, changing and replacing all happen under
        // one lock.
        const LockedFile file(Path());
        std::string content;
        if (!file.IsOpen() || !file.Read(maxAtomFileSize, content))
            return false;
        Entries entries = ParseEntries(content);
        if (!change(entries))
            return true;
        return file.Replace(Serialise(entries));
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<ATOM> AtomTable::FindIn(const Entries& entries, const std::string& name) const {
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        if (entries[slot].references != 0 && AsciiText::EqualNoCase(entries[slot].name, name))
            return AtomOfSlot(slot);
    }
    return std::nullopt;
}

ATOM AtomTable::Add(const std::string& name) {
    if (!IsValidName(name))
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name))
        return *integer;
    ATOM atom = 0;
    Update([&](Entries& entries) {
        if (const std::optional<ATOM> found = FindIn(entries, name)) {
            Entry& entry = entries[*found - firstStringAtom];
            if (entry.references == maxReferences)
                return false;
            ++entry.references;
            atom = *found;
            return true;
        }
        std::size_t slot = 0;
        // The lowest free slot is taken, so the number of a deleted atom is given out again.
        while (slot < entries.size() && entries[slot].references != 0)
            ++slot;
        if (slot == slotCount)
            return false;
        if (slot == entries.size())
            entries.emplace_back();
        entries[slot] = Entry{1, name};
        atom = AtomOfSlot(slot);
        return true;
    });
    return atom;
}

ATOM AtomTable::Find(const std::string& name) {
    if (!IsValidName(name))
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name))
        return *integer;
    ATOM atom = 0;
    Update([&](const Entries& entries) {
        atom = FindIn(entries, name).value_or(0);
        return false;
    });
    return atom;
}

ATOM AtomTable::Delete(ATOM atom) {
    if (atom != 0 && atom <= lastIntegerAtom)
        return 0;
    bool deleted = false;
    Update([&](Entries& entries) {
        // For an atom below 0xC000 this wraps to a huge value, which is why the range test comes
        // first below.
        const std::size_t slot = static_cast<std::size_t>(atom) - firstStringAtom;
        if (atom < firstStringAtom || slot >= entries.size() || entries[slot].references == 0)
            return false;
        if (--entries[slot].references == 0)
            entries[slot].name.clear();
        deleted = true;
        return true;
    });
    return deleted ? 0 : atom;
}

bool AtomTable::GetName(ATOM atom, std::string& name) {
    if (atom != 0 && atom <= lastIntegerAtom) {
        name = "#" + std::to_string(atom);
        return true;
    }
    bool found = false;
    Update([&](const Entries& entries) {
        const std::size_t slot = static_cast<std::size_t>(atom) - firstStringAtom;
        if (atom >= firstStringAtom && slot < entries.size() && entries[slot].references != 0) {
            name = entries[slot].name;
            found = true;
        }
        return false;
    });
    return found;
}

std::size_t AtomTable::Count() {
    std::size_t count = 0;
    Update([&](const Entries& entries) {
        for (const Entry& entry : entries)
            count += entry.references != 0 ? 1 : 0;
        return false;
    });
    return count;
}
