/*
 * Keeps the registry's keys and values as rows of two SQLite tables, found by hive and folded
 * path, so lookups ignore case while listed names keep theirs. The constructor prepares, opens,
 * checks and sets up the file before other calls can reach it. After that, a call that touches the
 * file locks m_mutex and prepares its own statements, and changes also go through InTransaction.
 * The mutex keeps threads sharing this connection apart; SQLite's file locks do the same between
 * processes.
 */
#include "platform/system/SqliteRegistryBackend.h"

#include "platform/base/AsciiText.h"
#include "platform/system/RegistryError.h"
#include "platform/system/SqliteDatabase.h"
#include "platform/system/SqliteFile.h"
#include "platform/system/SqliteStatement.h"
#include "platform/system/SystemError.h"

#include <chrono>
#include <cstdlib>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Marks a file as ours, so a database of some other program is never taken over.
constexpr int ApplicationId = 0x4F525647;
// Stored as user_version when a file is set up. IsEmptyRegistry refuses a file with a greater
// number and accepts an equal or lower one.
constexpr int SchemaVersion = 1;
// Long enough to outlast any other process's single write transaction.
constexpr int BusyTimeoutMilliseconds = 10000;
constexpr int BusyRetryPauseMilliseconds = 5;

// Key paths are stored folded; `name` keeps the case of the first writer.
constexpr const char* Schema = R"sql(
CREATE TABLE registry_keys(
    hive INTEGER NOT NULL,
    path TEXT NOT NULL,
    parent TEXT NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY(hive, path)) WITHOUT ROWID;
CREATE INDEX registry_keys_by_parent ON registry_keys(hive, parent);
CREATE TABLE registry_values(
    hive INTEGER NOT NULL,
    path TEXT NOT NULL,
    folded TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data NOT NULL,
    PRIMARY KEY(hive, path, folded)) WITHOUT ROWID;
)sql";

[[noreturn]] void Unavailable(const std::string& message) {
    throw RegistryError(RegistryError::Kind::Unavailable, message);
}

// A relative or empty HOME is passed over for the user's passwd entry. The result is an empty
// string when that gives no directory either.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// Setting up a file takes locks the busy handler does not wait for (the switch to WAL needs the file to
// itself), so processes opening a new file at once try again, for as long as the busy timeout.
template <class Work> void RetryWhileBusy(Work work) {
    // A steady clock, so that setting the system time neither shortens nor stretches the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMilliseconds);
    for (;;) {
        try {
            work();
            return;
        } catch (const RegistryError& error) {
            // The deadline is looked at only after a failure, so the work runs at least once, and
            // a last attempt begun just before the deadline may end after it. Errors of other
            // kinds go straight to the caller.
            if (error.GetKind() != RegistryError::Kind::Busy || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        sqlite3_sleep(BusyRetryPauseMilliseconds);
    }
}

// The enumerator's number goes into the file, so renumbering RegistryValueType would change the
// meaning of values already stored. The same holds for the hive numbers bound in the queries.
int TypeCode(RegistryValueType type) {
    return static_cast<int>(type);
}

} // namespace

// m_context is built from m_filePath, since the parameter has been moved from by then; m_filePath
// must therefore stay declared before it.
SqliteRegistryBackend::SqliteRegistryBackend(std::string filePath)
    : m_filePath(std::move(filePath))
    , m_context("registry file " + m_filePath) {
    if (m_filePath.empty())
        Unavailable("no registry file given");
    SqliteFile::Prepare(m_filePath, "registry file");
    // This stands outside the try below because OpenExisting closes its own handle when it fails.
    m_db =
        SqliteDatabase::OpenExisting(m_filePath, m_context, SQLITE_OPEN_FULLMUTEX, BusyTimeoutMilliseconds);
    try {
        // Both steps start over after a busy error. They can, because the check only reads and a
        // half-made schema is rolled back.
        RetryWhileBusy([this] {
            SqliteDatabase::CheckWhole(m_db, m_context);
            InitialiseSchema();
        });
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

// sqlite3_close refuses while a statement is still open; here each statement is a local of the
// method that prepared it, so it is gone by now.
SqliteRegistryBackend::~SqliteRegistryBackend() {
    sqlite3_close(m_db);
}

// An ORVANTIS_REGISTRY that is set but empty counts as unset; any other value is taken as it
// stands, relative or not.
std::string SqliteRegistryBackend::DefaultFilePath() {
    const char* explicitPath = std::getenv("ORVANTIS_REGISTRY");
    if (explicitPath != nullptr && explicitPath[0] != '\0')
        return explicitPath;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Relative values are invalid for XDG_CONFIG_HOME and are ignored.
    const std::string base = configHome != nullptr && configHome[0] == '/' ? std::string(configHome)
                                                                           : HomeDirectory() + "/.config";
    return base + "/orvantis/registry.sqlite3";
}

void SqliteRegistryBackend::Execute(const char* sql) {
    SqliteDatabase::Execute(m_db, sql, m_context);
}

// The return type is deduced from the body, so this definition has to come before its first use
// below.
template <class Work> auto SqliteRegistryBackend::InTransaction(Work work) {
    return SqliteDatabase::InTransaction(m_db, m_context, work);
}

// May run again on a file already set up: the mark is then found and no schema is written. The
// switch to WAL comes before InTransaction because SQLite cannot enter WAL mode inside a
// transaction.
void SqliteRegistryBackend::InitialiseSchema() {
    // Checked before anything is written, so another program's database is left exactly as it was.
    IsEmptyRegistry();
    // WAL lets readers in other processes go on while one process writes.
    SqliteStatement(m_db, "PRAGMA journal_mode=WAL", m_context).Run();
    InTransaction([this] {
        // Asked again under the write lock: another process may have set the file up meanwhile.
        if (IsEmptyRegistry()) {
            Execute(Schema);
            Execute(("PRAGMA application_id=" + std::to_string(ApplicationId)).c_str());
            Execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
        }
        return true;
    });
}

bool SqliteRegistryBackend::IsEmptyRegistry() {
    SqliteStatement owner(m_db, "PRAGMA application_id", m_context);
    const std::int64_t application = owner.Step() ? owner.Integer(0) : 0;
    SqliteStatement objects(m_db, "SELECT count(*) FROM sqlite_master", m_context);
    const std::int64_t objectCount = objects.Step() ? objects.Integer(0) : 0;
    if (objectCount == 0 && application == 0)
        return true;
    // The mark is compared before the version, since user_version means nothing in another
    // program's file. A database with tables but mark 0 also ends here.
    if (application != ApplicationId)
        throw RegistryError(RegistryError::Kind::Corrupt, m_context + " is not a registry file");
    SqliteStatement version(m_db, "PRAGMA user_version", m_context);
    // With SchemaVersion 1, a file marked 2 is refused as unavailable rather than corrupt: it is
    // sound, but its layout is unknown here.
    if (version.Step() && version.Integer(0) > SchemaVersion)
        Unavailable(m_context + " was written by a newer version of this program");
    return false;
}

// Adds the key and each missing ancestor, from the top down. The caller must hold m_mutex and have
// a transaction open: the mutex cannot be locked twice by one thread, and SQLite does not nest
// BEGIN.
bool SqliteRegistryBackend::EnsureKey(RegistryHive hive, const RegistryPath& key) {
    bool created = false;
    for (std::size_t depth = 1; depth <= key.Names().size(); ++depth) {
        const RegistryPath path = key.Prefix(depth);
        SqliteStatement insert(
            m_db, "INSERT OR IGNORE INTO registry_keys(hive, path, parent, name) VALUES(?1, ?2, ?3, ?4)",
            m_context);
        insert.Bind(1, static_cast<int>(hive))
            .Bind(2, path.FoldedText())
            .Bind(3, path.Parent().FoldedText())
            .Bind(4, path.Leaf());
        // Overwritten at each depth, so only the last one, the key itself, decides the result. For
        // "a\b\c" with just "a" present, the inserts change 0, 1 and 1 rows, giving true; a second
        // call gives 0, 0, 0 and false. The root has no names, so it adds nothing and yields
        // false.
        created = insert.Run() > 0;
    }
    return created;
}

bool SqliteRegistryBackend::KeyExists(RegistryHive hive, const RegistryPath& key) {
    // EnsureKey stores rows from depth 1 on, so a query for the root would find none.
    if (key.IsRoot())
        return true;
    std::lock_guard lock(m_mutex);
    SqliteStatement select(m_db, "SELECT 1 FROM registry_keys WHERE hive = ?1 AND path = ?2", m_context);
    select.Bind(1, static_cast<int>(hive)).Bind(2, key.FoldedText());
    return select.Step();
}

bool SqliteRegistryBackend::CreateKey(RegistryHive hive, const RegistryPath& key) {
    // Held for the whole transaction, which belongs to the connection and not to a thread: without
    // the lock, another thread's statements would join it or its BEGIN would fail.
    std::lock_guard lock(m_mutex);
    return InTransaction([&] { return EnsureKey(hive, key); });
}

bool SqliteRegistryBackend::DeleteKey(RegistryHive hive, const RegistryPath& key) {
    if (key.IsRoot())
        throw RegistryError(RegistryError::Kind::InvalidArgument, "a hive's root cannot be deleted");
    std::lock_guard lock(m_mutex);
    // Everything below "a\b" sorts in ["a\b\", "a\b]"), ']' being the character after '\'.
    const std::string folded = key.FoldedText();
    const std::string below = folded + '\\';
    const std::string beyond = folded + ']';
    // A table name cannot be a bound parameter, so it is joined into the text; only the two
    // literals below are passed. Deleting "a\b" takes "a\b\c" but leaves "a\bc" and "a\b-x", since
    // 'c' sorts after ']' and '-' before '\'.
    auto removeFrom = [&](const std::string& table) {
        const std::string sql =
            "DELETE FROM " + table + " WHERE hive = ?1 AND (path = ?2 OR (path >= ?3 AND path < ?4))";
        SqliteStatement remove(m_db, sql.c_str(), m_context);
        remove.Bind(1, static_cast<int>(hive)).Bind(2, folded).Bind(3, below).Bind(4, beyond);
        return remove.Run();
    };
    // One transaction for both tables, so other processes never see the keys gone and their values
    // still there. Only removed key rows count for the result.
    return InTransaction([&] {
        removeFrom("registry_values");
        return removeFrom("registry_keys") > 0;
    });
}

// Matching on the parent column gives direct children only, in order of their folded paths. A
// missing key gives an empty list, just like a key without subkeys.
std::vector<std::string> SqliteRegistryBackend::SubkeyNames(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    SqliteStatement select(
        m_db, "SELECT name FROM registry_keys WHERE hive = ?1 AND parent = ?2 ORDER BY path", m_context);
    select.Bind(1, static_cast<int>(hive)).Bind(2, key.FoldedText());
    std::vector<std::string> names;
    while (select.Step())
        names.push_back(select.Text(0));
    return names;
}

std::optional<RegistryValue> SqliteRegistryBackend::ReadValue(RegistryHive hive, const RegistryPath& key,
                                                              std::string_view name) {
    std::lock_guard lock(m_mutex);
    SqliteStatement select(
        m_db, "SELECT type, data FROM registry_values WHERE hive = ?1 AND path = ?2 AND folded = ?3",
        m_context);
    select.Bind(1, static_cast<int>(hive)).Bind(2, key.FoldedText()).Bind(3, AsciiText::Folded(name));
    // A missing key and a missing value look the same here; neither is an error.
    if (!select.Step())
        return std::nullopt;
    switch (static_cast<RegistryValueType>(select.Integer(0))) {
    case RegistryValueType::Integer:
        return RegistryValue(static_cast<DWORD>(select.Integer(1)));
    case RegistryValueType::Text:
        return RegistryValue(select.Text(1));
    case RegistryValueType::Binary:
        return RegistryValue(select.Blob(1));
    }
    // Reached when the stored number matches no case above, so the switch needs no default.
    throw RegistryError(RegistryError::Kind::Corrupt, m_context + " holds a value of unknown type");
}

void SqliteRegistryBackend::WriteValue(RegistryHive hive, const RegistryPath& key, std::string_view name,
                                       const RegistryValue& value) {
    std::lock_guard lock(m_mutex);
    InTransaction([&] {
        // In the same transaction as the value, so if the write below fails, keys added here are
        // rolled back with it.
        EnsureKey(hive, key);
        SqliteStatement upsert(m_db,
                               "INSERT INTO registry_values(hive, path, folded, name, type, data) "
                               "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(hive, path, folded) "
                               "DO UPDATE SET type = excluded.type, data = excluded.data",
                               m_context);
        // On a conflict only type and data are replaced, so a value first written as "Size" and
        // then as "SIZE" keeps the name "Size" and takes the new data.
        upsert.Bind(1, static_cast<int>(hive))
            .Bind(2, key.FoldedText())
            .Bind(3, AsciiText::Folded(name))
            .Bind(4, name)
            .Bind(5, TypeCode(value.Type()));
        // The column takes whichever form the value holds; ReadValue picks the matching accessor
        // by the type number bound above, so the two must agree.
        if (const DWORD* integer = value.AsInteger())
            upsert.Bind(6, static_cast<std::int64_t>(*integer));
        else if (const std::string* text = value.AsText())
            upsert.Bind(6, std::string_view(*text));
        else
            upsert.Bind(6, *value.AsBinary());
        return upsert.Run();
    });
}

// True only when a row was removed. The key stays, even when this was its last value.
bool SqliteRegistryBackend::DeleteValue(RegistryHive hive, const RegistryPath& key, std::string_view name) {
    std::lock_guard lock(m_mutex);
    return InTransaction([&] {
        SqliteStatement remove(
            m_db, "DELETE FROM registry_values WHERE hive = ?1 AND path = ?2 AND folded = ?3", m_context);
        remove.Bind(1, static_cast<int>(hive)).Bind(2, key.FoldedText()).Bind(3, AsciiText::Folded(name));
        return remove.Run() > 0;
    });
}

// Names come back as first written but sorted by their folded form, so case does not affect the
// order.
std::vector<std::string> SqliteRegistryBackend::ValueNames(RegistryHive hive, const RegistryPath& key) {
    std::lock_guard lock(m_mutex);
    SqliteStatement select(
        m_db, "SELECT name FROM registry_values WHERE hive = ?1 AND path = ?2 ORDER BY folded", m_context);
    select.Bind(1, static_cast<int>(hive)).Bind(2, key.FoldedText());
    std::vector<std::string> names;
    while (select.Step())
        names.push_back(select.Text(0));
    return names;
}
