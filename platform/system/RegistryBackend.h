#pragma once
// Where registry keys and values are kept. Keys and value names compare without regard to ASCII case
// and keep the case of their first writer. A hive's root always exists and cannot be deleted.
// Enumerations are ordered by folded name. Failures of the store throw RegistryError.

#include "platform/system/RegistryHive.h"
#include "platform/system/RegistryPath.h"
#include "platform/system/RegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RegistryBackend {
public:
    virtual ~RegistryBackend() = default;

    virtual bool KeyExists(RegistryHive hive, const RegistryPath& key) = 0;
    // Creates the key and its missing parents; true when the key itself was new.
    virtual bool CreateKey(RegistryHive hive, const RegistryPath& key) = 0;
    // Deletes the key with all its subkeys and values; false when it did not exist.
    virtual bool DeleteKey(RegistryHive hive, const RegistryPath& key) = 0;
    virtual std::vector<std::string> SubkeyNames(RegistryHive hive, const RegistryPath& key) = 0;

    // nullopt when the key or the value does not exist.
    virtual std::optional<RegistryValue> ReadValue(RegistryHive hive, const RegistryPath& key,
                                                   std::string_view name) = 0;
    // Creates the key (and parents) when missing, so a write is never lost to a deleted key.
    virtual void WriteValue(RegistryHive hive, const RegistryPath& key, std::string_view name,
                            const RegistryValue& value) = 0;
    // false when the value did not exist.
    virtual bool DeleteValue(RegistryHive hive, const RegistryPath& key, std::string_view name) = 0;
    virtual std::vector<std::string> ValueNames(RegistryHive hive, const RegistryPath& key) = 0;
};
