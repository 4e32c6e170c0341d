/*
 * Keeps all keys of all hives in one ordered map, by hive and folded path, under one mutex that
 * the public methods take before they touch it. Find and Ensure take no lock themselves and hand
 * out pointers into the map, so they are to be called, and their results used, with the mutex
 * held. The tree exists only through the paths and each entry's parent text.
 */
#include "platform/system/MemoryRegistryBackend.h"

#include "platform/base/AsciiText.h"
#include "platform/system/RegistryError.h"

MemoryRegistryBackend::Key* MemoryRegistryBackend::Find(RegistryHive hive, const RegistryPath& key) {
    const auto found = m_keys.find({hive, key.FoldedText()});
    return found == m_keys.end() ? nullptr : &found->second;
}

// Stores the key and whatever is missing above it, from the root (depth 0) down, so a stored key's
// parents are stored too. Only the last step, the key itself, decides `created`.
MemoryRegistryBackend::Key& MemoryRegistryBackend::Ensure(RegistryHive hive, const RegistryPath& key,
                                                          bool* created) {
    Key* current = nullptr;
    bool inserted = false;
    for (std::size_t depth = 0; depth <= key.Names().size(); ++depth) {
        const RegistryPath path = key.Prefix(depth);
        // An entry already there is left alone, so a key keeps the spelling it was first created
        // with.
        auto [position, isNew] =
            m_keys.try_emplace({hive, path.FoldedText()}, Key{path.Leaf(), path.Parent().FoldedText(), {}});
        current = &position->second;
        inserted = isNew;
    }
    // The root counts as existing even when not stored (see KeyExists), so storing it is not
    // reported as a creation.
    if (created != nullptr)
        *created = inserted && !key.IsRoot();
    return *current;
}

bool MemoryRegistryBackend::KeyExists(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    return key.IsRoot() || Find(hive, key) != nullptr;
}

bool MemoryRegistryBackend::CreateKey(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    bool created = false;
    Ensure(hive, key, &created);
    return created;
}

bool MemoryRegistryBackend::DeleteKey(RegistryHive hive, const RegistryPath& key) {
    if (key.IsRoot())
        throw RegistryError(RegistryError::Kind::InvalidArgument, "a hive's root cannot be deleted");
    std::lock_guard lock(m_mutex);
    const std::string folded = key.FoldedText();
    // The separator keeps siblings out: deleting a\b takes a\b\c along but leaves a\bc.
    const std::string below = folded + '\\';
    bool existed = false;
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        const std::string& path = it->first.second;
        const bool inside = it->first.first == hive && (path == folded || path.starts_with(below));
        // Has to come before the erase, which destroys the string `path` refers to.
        existed = existed || (inside && path == folded);
        it = inside ? m_keys.erase(it) : std::next(it);
    }
    return existed;
}

std::vector<std::string> MemoryRegistryBackend::SubkeyNames(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    const std::string folded = key.FoldedText();
    std::vector<std::string> names;
    for (const auto& [id, entry] : m_keys) {
        // The root, the entry with the empty path, is no key's subkey and is skipped. A missing
        // key gives an empty list, like one without subkeys.
        if (id.first == hive && !id.second.empty() && entry.parent == folded)
            names.push_back(entry.name);
    }
    return names;
}

std::optional<RegistryValue> MemoryRegistryBackend::ReadValue(RegistryHive hive, const RegistryPath& key,
                                                              std::string_view name) {
    std::lock_guard lock(m_mutex);
    const Key* entry = Find(hive, key);
    if (entry == nullptr)
        return std::nullopt;
    const auto found = entry->values.find(AsciiText::Folded(name));
    if (found == entry->values.end())
        return std::nullopt;
    return found->second.value;
}

void MemoryRegistryBackend::WriteValue(RegistryHive hive, const RegistryPath& key, std::string_view name,
                                       const RegistryValue& value) {
    std::lock_guard lock(m_mutex);
    // Writing to a missing key creates it, with its parents.
    auto& values = Ensure(hive, key).values;
    // When the folded name is already stored, only the value changes; ValueNames goes on giving
    // the name as first written.
    const auto [position, isNew] =
        values.try_emplace(AsciiText::Folded(name), NamedValue{std::string(name), value});
    if (!isNew)
        position->second.value = value;
}

bool MemoryRegistryBackend::DeleteValue(RegistryHive hive, const RegistryPath& key, std::string_view name) {
    std::lock_guard lock(m_mutex);
    Key* entry = Find(hive, key);
    return entry != nullptr && entry->values.erase(AsciiText::Folded(name)) > 0;
}

std::vector<std::string> MemoryRegistryBackend::ValueNames(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    if (const Key* entry = Find(hive, key)) {
        for (const auto& [folded, value] : entry->values)
            names.push_back(value.name);
    }
    return names;
}
