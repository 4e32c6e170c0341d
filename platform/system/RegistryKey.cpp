/*
 * Turns a hive and path into calls on Registry::Current(), which is looked up anew for each
 * operation. The static functions start at the hive's root and reuse the subkey methods. Subkey
 * paths pass through Below, which parses them and joins them to this key's path, while value calls
 * hand over the key's own path with the name as given. Typed reads go through Read, then ValueAs.
 */
#include "platform/system/RegistryKey.h"

#include "platform/system/Registry.h"
#include "platform/system/RegistryError.h"

namespace {

// `get` picks the typed getter. The result is a copy because the getter points into `value`, which
// the callers pass as a temporary. Nothing is converted: a text "2" read through AsInteger gives
// nullopt, just like an absent value.
template <class T>
std::optional<T> ValueAs(const std::optional<RegistryValue>& value, const T* (RegistryValue::*get)() const) {
    if (!value)
        return std::nullopt;
    const T* typed = ((*value).*get)();
    return typed != nullptr ? std::optional<T>(*typed) : std::nullopt;
}

} // namespace

std::optional<RegistryKey> RegistryKey::Open(RegistryHive hive, std::string_view path) {
    return RegistryKey(hive).OpenSubkey(path);
}

RegistryKey RegistryKey::Create(RegistryHive hive, std::string_view path) {
    return RegistryKey(hive).CreateSubkey(path);
}

bool RegistryKey::Delete(RegistryHive hive, std::string_view path) {
    return RegistryKey(hive).DeleteSubkey(path);
}

// An empty path, or one of backslashes alone, parses to no names and so yields this key's own
// path; DeleteSubkey("") therefore names this key itself.
RegistryPath RegistryKey::Below(std::string_view relativePath) const {
    const std::optional<RegistryPath> relative = RegistryPath::Parse(relativePath);
    if (!relative)
        throw RegistryError(RegistryError::Kind::InvalidArgument,
                            "malformed registry key path \"" + std::string(relativePath) + "\"");
    return m_path.Join(*relative);
}

std::optional<RegistryKey> RegistryKey::OpenSubkey(std::string_view relativePath) const {
    RegistryPath path = Below(relativePath);
    // Holds only for this moment: the key may be deleted later, after which reads find nothing and
    // a write creates it again.
    if (!Registry::Current().KeyExists(m_hive, path))
        return std::nullopt;
    return RegistryKey(m_hive, std::move(path));
}

RegistryKey RegistryKey::CreateSubkey(std::string_view relativePath) const {
    RegistryPath path = Below(relativePath);
    // Whether the key was new is dropped, so an existing key is returned the same way.
    Registry::Current().CreateKey(m_hive, path);
    return RegistryKey(m_hive, std::move(path));
}

bool RegistryKey::DeleteSubkey(std::string_view relativePath) const {
    return Registry::Current().DeleteKey(m_hive, Below(relativePath));
}

std::vector<std::string> RegistryKey::SubkeyNames() const {
    return Registry::Current().SubkeyNames(m_hive, m_path);
}

std::optional<RegistryValue> RegistryKey::Read(std::string_view name) const {
    return Registry::Current().ReadValue(m_hive, m_path, name);
}

std::optional<DWORD> RegistryKey::ReadInteger(std::string_view name) const {
    return ValueAs(Read(name), &RegistryValue::AsInteger);
}

std::optional<std::string> RegistryKey::ReadText(std::string_view name) const {
    return ValueAs(Read(name), &RegistryValue::AsText);
}

std::optional<RegistryValue::Bytes> RegistryKey::ReadBinary(std::string_view name) const {
    return ValueAs(Read(name), &RegistryValue::AsBinary);
}

void RegistryKey::Write(std::string_view name, const RegistryValue& value) const {
    Registry::Current().WriteValue(m_hive, m_path, name, value);
}

bool RegistryKey::DeleteValue(std::string_view name) const {
    return Registry::Current().DeleteValue(m_hive, m_path, name);
}

std::vector<std::string> RegistryKey::ValueNames() const {
    return Registry::Current().ValueNames(m_hive, m_path);
}
