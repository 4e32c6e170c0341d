#pragma once
// A key of the current registry (Registry::Current()), named by hive and path. It holds no data of its
// own: every call goes to the registry, so values written by other processes are seen at once.
// Paths are backslash-separated and compared without regard to case. A malformed path and a failing
// store throw RegistryError; an absent key or value is an empty optional, never an error.
//
//     RegistryKey::Create(RegistryHive::LocalMachine, "Inlets\\InletKernel").WriteInteger("Port", 2);
//     if (auto key = RegistryKey::Open(RegistryHive::LocalMachine, "Inlets\\InletKernel"))
//         std::optional<DWORD> port = key->ReadInteger("Port");

#include "platform/system/RegistryHive.h"
#include "platform/system/RegistryPath.h"
#include "platform/system/RegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RegistryKey {
public:
    // The key when it exists.
    static std::optional<RegistryKey> Open(RegistryHive hive, std::string_view path);
    // The key, created with its missing parents when needed.
    static RegistryKey Create(RegistryHive hive, std::string_view path);
    // Deletes the key with its subkeys and values; false when it did not exist.
    static bool Delete(RegistryHive hive, std::string_view path);
    // The hive's root.
    explicit RegistryKey(RegistryHive hive)
        : m_hive(hive) {}

    RegistryHive Hive() const { return m_hive; }
    const RegistryPath& Path() const { return m_path; }

    std::optional<RegistryKey> OpenSubkey(std::string_view relativePath) const;
    RegistryKey CreateSubkey(std::string_view relativePath) const;
    bool DeleteSubkey(std::string_view relativePath) const;
    std::vector<std::string> SubkeyNames() const;

    std::optional<RegistryValue> Read(std::string_view name) const;
    // Empty when the value is absent or of another type.
    std::optional<DWORD> ReadInteger(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    std::optional<RegistryValue::Bytes> ReadBinary(std::string_view name) const;

    void Write(std::string_view name, const RegistryValue& value) const;
    void WriteInteger(std::string_view name, DWORD value) const { Write(name, RegistryValue(value)); }
    void WriteText(std::string_view name, std::string value) const {
        Write(name, RegistryValue(std::move(value)));
    }
    void WriteBinary(std::string_view name, RegistryValue::Bytes value) const {
        Write(name, RegistryValue(std::move(value)));
    }

    // false when the value did not exist.
    bool DeleteValue(std::string_view name) const;
    std::vector<std::string> ValueNames() const;

private:
    RegistryKey(RegistryHive hive, RegistryPath path)
        : m_hive(hive)
        , m_path(std::move(path)) {}
    RegistryPath Below(std::string_view relativePath) const;

    RegistryHive m_hive;
    RegistryPath m_path;
};
