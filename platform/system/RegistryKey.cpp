#include "platform/system/RegistryKey.h"

#include "platform/system/Registry.h"
#include "platform/system/RegistryError.h"

namespace {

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

RegistryPath RegistryKey::Below(std::string_view relativePath) const {
    const std::optional<RegistryPath> relative = RegistryPath::Parse(relativePath);
    if (!relative)
        throw RegistryError(RegistryError::Kind::InvalidArgument,
                            "malformed registry key path \"" + std::string(relativePath) + "\"");
    return path_.Join(*relative);
}

std::optional<RegistryKey> RegistryKey::OpenSubkey(std::string_view relativePath) const {
    RegistryPath path = Below(relativePath);
    if (!Registry::Current().KeyExists(hive_, path))
        return std::nullopt;
    return RegistryKey(hive_, std::move(path));
}

RegistryKey RegistryKey::CreateSubkey(std::string_view relativePath) const {
    RegistryPath path = Below(relativePath);
    Registry::Current().CreateKey(hive_, path);
    return RegistryKey(hive_, std::move(path));
}

bool RegistryKey::DeleteSubkey(std::string_view relativePath) const {
    return Registry::Current().DeleteKey(hive_, Below(relativePath));
}

std::vector<std::string> RegistryKey::SubkeyNames() const {
    return Registry::Current().SubkeyNames(hive_, path_);
}

std::optional<RegistryValue> RegistryKey::Read(std::string_view name) const {
    return Registry::Current().ReadValue(hive_, path_, name);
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
    Registry::Current().WriteValue(hive_, path_, name, value);
}

bool RegistryKey::DeleteValue(std::string_view name) const {
    return Registry::Current().DeleteValue(hive_, path_, name);
}

std::vector<std::string> RegistryKey::ValueNames() const {
    return Registry::Current().ValueNames(hive_, path_);
}
