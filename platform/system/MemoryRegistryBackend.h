#pragma once
// A registry that lives only in this object: for tests, which start each from empty.

#include "platform/system/RegistryBackend.h"

#include <map>
#include <mutex>
#include <utility>

class MemoryRegistryBackend final : public RegistryBackend {
public:
    bool KeyExists(RegistryHive hive, const RegistryPath& key) override;
    bool CreateKey(RegistryHive hive, const RegistryPath& key) override;
    bool DeleteKey(RegistryHive hive, const RegistryPath& key) override;
    std::vector<std::string> SubkeyNames(RegistryHive hive, const RegistryPath& key) override;

    std::optional<RegistryValue> ReadValue(RegistryHive hive, const RegistryPath& key,
                                           std::string_view name) override;
    void WriteValue(RegistryHive hive, const RegistryPath& key, std::string_view name,
                    const RegistryValue& value) override;
    bool DeleteValue(RegistryHive hive, const RegistryPath& key, std::string_view name) override;
    std::vector<std::string> ValueNames(RegistryHive hive, const RegistryPath& key) override;

private:
    struct NamedValue {
        std::string name;
        RegistryValue value;
    };
    struct Key {
        std::string name;
        std::string parent;                       // folded path of the parent key
        std::map<std::string, NamedValue> values; // by folded name
    };
    // By hive and folded path; a hive's root is stored once it holds a value.
    using KeyId = std::pair<RegistryHive, std::string>;

    Key* Find(RegistryHive hive, const RegistryPath& key);
    Key& Ensure(RegistryHive hive, const RegistryPath& key, bool* created = nullptr);

    std::mutex m_mutex;
    std::map<KeyId, Key> m_keys;
};
