#pragma once
// The registry kept in one SQLite file that several processes may read and write at once. Every write
// is one transaction, so concurrent writers never lose or tear each other's values.
//
// The file is created with mode 0600; an existing file readable or writable by others is tightened to
// the owner's bits, and one that is not a regular file of this user is refused. A file that is damaged
// or is not a registry is refused with RegistryError and left exactly as it was: it is never repaired,
// overwritten or recreated.

#include "platform/system/RegistryBackend.h"

#include <mutex>
#include <string>

struct sqlite3;

class SqliteRegistryBackend final : public RegistryBackend {
public:
    // Opens the file, creating it (and its missing folders, 0700) when it does not exist.
    // Throws RegistryError naming the file when it cannot be used.
    explicit SqliteRegistryBackend(std::string filePath);
    ~SqliteRegistryBackend() override;
    SqliteRegistryBackend(const SqliteRegistryBackend&) = delete;
    SqliteRegistryBackend& operator=(const SqliteRegistryBackend&) = delete;

    // ORVANTIS_REGISTRY when set, else $XDG_CONFIG_HOME/orvantis/registry.sqlite3,
    // else ~/.config/orvantis/registry.sqlite3.
    static std::string DefaultFilePath();

    const std::string& FilePath() const { return m_filePath; }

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
    void InitialiseSchema();
    // true for a new, empty file; throws for a file that is not a registry.
    bool IsEmptyRegistry();
    void Execute(const char* sql);
    template <class Work> auto InTransaction(Work work);
    bool EnsureKey(RegistryHive hive, const RegistryPath& key);

    std::string m_filePath;
    std::string m_context; // "registry file <path>", the start of every error message
    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};
