/*
 * Reads and writes single registry values named by one relative path. Locate turns the path into a
 * key below Root and a value name, HiveOf maps the handle to the platform's enumeration, and two
 * templates open or create the key before handing it to a small typed callback. Those templates
 * also turn exceptions from the registry layer into FALSE, so the public overloads hold only the
 * conversion for their own type.
 */
#include "host/inlet/HostRegistry.h"

#include "platform/system/RegistryKey.h"

#include <cstring>
#include <exception>

namespace {

// The predefined handles are compared one by one; any other HKEY, an opened subkey included, gives
// nullopt and makes the read or write answer FALSE.
std::optional<RegistryHive> HiveOf(HKEY hive) {
    if (hive == HKEY_CLASSES_ROOT)
        return RegistryHive::ClassesRoot;
    if (hive == HKEY_CURRENT_USER)
        return RegistryHive::CurrentUser;
    if (hive == HKEY_LOCAL_MACHINE)
        return RegistryHive::LocalMachine;
    if (hive == HKEY_USERS)
        return RegistryHive::Users;
    return std::nullopt;
}

// Runs `read` on the value's key when it exists; a store that fails counts as a missing value.
template <class Read> BOOL WithExistingKey(LPCTSTR path, HKEY hive, Read read) {
    const auto location = HostRegistry::Locate(path);
    const auto registryHive = HiveOf(hive);
    if (!location || !registryHive)
        return FALSE;
    try {
        const auto key = RegistryKey::Open(*registryHive, location->key);
        // The key is tested before it is dereferenced, so the callback runs only on a key that was
        // opened.
        return key && read(*key, location->value) ? TRUE : FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

// Creates the key before the callback runs, so a write that then throws answers FALSE but can
// leave the new key behind.
template <class Write> BOOL WithCreatedKey(LPCTSTR path, HKEY hive, Write write) {
    const auto location = HostRegistry::Locate(path);
    const auto registryHive = HiveOf(hive);
    if (!location || !registryHive)
        return FALSE;
    try {
        write(RegistryKey::Create(*registryHive, location->key), location->value);
        return TRUE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

} // namespace

std::optional<HostRegistry::Location> HostRegistry::Locate(LPCTSTR path) {
    if (path == nullptr || *path == '\0')
        return std::nullopt;
    const std::string text = path;
    // Every name between backslashes must be there, so a path names exactly one value.
    if (text.front() == '\\' || text.back() == '\\' || text.find("\\\\") != std::string::npos)
        return std::nullopt;
    const auto split = text.rfind('\\');
    if (split == std::string::npos)
        return Location{Root, text};
    // "Inlets\Configuration\Gradient" becomes key "SOFTWARE\Orvantis\Inlets\Configuration" and
    // value "Gradient".
    return Location{std::string(Root) + "\\" + text.substr(0, split), text.substr(split + 1)};
}

BOOL ReadRegistryPath(LPCTSTR path, int& value, HKEY hive) {
    return WithExistingKey(path, hive, [&](const RegistryKey& key, const std::string& name) {
        const auto stored = key.ReadInteger(name);
        if (stored)
            value = static_cast<int>(*stored);
        return stored.has_value();
    });
}

BOOL ReadRegistryPath(LPCTSTR path, double& value, HKEY hive) {
    return WithExistingKey(path, hive, [&](const RegistryKey& key, const std::string& name) {
        const auto stored = key.ReadBinary(name);
        // The size must match exactly, or the copy below would read past a shorter value or take
        // part of a longer one.
        if (!stored || stored->size() != sizeof(double))
            return false;
        std::memcpy(&value, stored->data(), sizeof(double));
        return true;
    });
}

BOOL ReadRegistryPath(LPCTSTR path, CString& value, HKEY hive) {
    return WithExistingKey(path, hive, [&](const RegistryKey& key, const std::string& name) {
        const auto stored = key.ReadText(name);
        if (stored)
            value = CString(*stored);
        return stored.has_value();
    });
}

BOOL WriteRegistryPath(LPCTSTR path, int value, HKEY hive) {
    return WithCreatedKey(path, hive, [&](const RegistryKey& key, const std::string& name) {
        // A negative number is stored as its unsigned 32-bit pattern, -1 as 4294967295; the cast
        // to int when reading brings it back.
        key.WriteInteger(name, static_cast<DWORD>(value));
    });
}

BOOL WriteRegistryPath(LPCTSTR path, double value, HKEY hive) {
    return WithCreatedKey(path, hive, [&](const RegistryKey& key, const std::string& name) {
        RegistryValue::Bytes bytes(sizeof(double));
        std::memcpy(bytes.data(), &value, sizeof(double));
        key.WriteBinary(name, std::move(bytes));
    });
}

BOOL WriteRegistryPath(LPCTSTR path, LPCTSTR value, HKEY hive) {
    // Null is refused before WithCreatedKey is entered, so no key is created for a write that
    // cannot happen.
    if (value == nullptr)
        return FALSE;
    return WithCreatedKey(
        path, hive, [&](const RegistryKey& key, const std::string& name) { key.WriteText(name, value); });
}
