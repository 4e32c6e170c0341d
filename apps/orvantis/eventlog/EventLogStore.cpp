/*
 * Keeps event entries in a SQLite table that is trimmed to the newest ones as it grows. Open makes
 * or opens the database, Append inserts a row and deletes the surplus, and Read gives back the
 * tail of the table in the order it was written. Each of the three catches the RegistryError
 * thrown beneath it and turns it into a problem text with a null or false result, so callers test
 * the result.
 */
#include "apps/orvantis/eventlog/EventLogStore.h"

#include "platform/system/RegistryError.h"
#include "platform/system/SqliteDatabase.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "platform/system/SqliteStatement.h"

#include <cstdlib>

namespace {

// Marks a file as the host's event log, so another program's database is never taken for one.
constexpr int ApplicationId = 0x4F525645;
constexpr int SchemaVersion = 1;

constexpr const char* Schema = R"sql(
CREATE TABLE events(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    text TEXT NOT NULL);
)sql";

// Used on the way in and on the way out, so an overlong text already in the file is shortened too.
// It counts bytes, and a shorter text comes back whole.
std::string Cut(const std::string& text) {
    return text.substr(0, EventLogStore::MaxTextLength);
}

} // namespace

std::string EventLogStore::DefaultFilePath() {
    const char* explicitPath = std::getenv("ORVANTIS_EVENT_LOG");
    if (explicitPath != nullptr && explicitPath[0] != '\0')
        return explicitPath;
    const std::string registry = SqliteRegistryBackend::DefaultFilePath();
    const std::size_t slash = registry.rfind('/');
    // "/home/u/registry.db" gives "/home/u/events.sqlite3"; a name without a slash gives
    // "./events.sqlite3".
    return (slash == std::string::npos ? std::string(".") : registry.substr(0, slash)) + "/events.sqlite3";
}

EventLogStore::EventLogStore(std::string path, std::size_t limit)
    : m_path(std::move(path))
    , m_limit(limit) {}

EventLogStore::~EventLogStore() = default;

std::unique_ptr<EventLogStore> EventLogStore::Open(const std::string& path, std::string& problem,
                                                   std::size_t limit) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<EventLogStore> store(new EventLogStore(path, limit));
    try {
        store->m_database = std::make_unique<SqliteDatabase>(
            path, SqliteDatabase::Kind{ApplicationId, SchemaVersion, Schema, "event log"});
    } catch (const RegistryError& error) {
        problem = error.what();
        return nullptr;
    }
    return store;
}

bool EventLogStore::Read(std::vector<EventLogEntry>& entries, std::string& problem) const {
    // The inner query picks the newest rows, the outer one turns them round: with a limit of 3 and
    // ids 1 to 5 it picks 5, 4, 3 and returns 3, 4, 5.
    try {
        // No more than the limit, even from a file that holds more.
        SqliteStatement rows(
            m_database->Handle(),
            "SELECT time, kind, text FROM (SELECT id, time, kind, text FROM events ORDER BY id "
            "DESC LIMIT ?1) ORDER BY id",
            m_database->Context());
        rows.Bind(1, static_cast<std::int64_t>(m_limit));
        // Rows go behind whatever `entries` already holds, and those read before a failure stay
        // there.
        while (rows.Step())
            entries.push_back({rows.Integer(0), Cut(rows.Text(1)), Cut(rows.Text(2))});
    } catch (const RegistryError& error) {
        problem = error.what();
        return false;
    }
    return true;
}

bool EventLogStore::Append(const EventLogEntry& entry, std::string& problem) {
    try {
        m_database->InTransaction([&] {
            SqliteStatement insert(m_database->Handle(),
                                   "INSERT INTO events(time, kind, text) VALUES(?1, ?2, ?3)",
                                   m_database->Context());
            insert.Bind(1, entry.time).Bind(2, Cut(entry.kind)).Bind(3, Cut(entry.text)).Run();
            // Works from the highest id, which is the row just inserted: at id 10005 with a limit
            // of 10000, ids up to 5 go. Below the limit the bound is zero or negative and no row
            // matches.
            SqliteStatement drop(m_database->Handle(),
                                 "DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?1",
                                 m_database->Context());
            drop.Bind(1, static_cast<std::int64_t>(m_limit)).Run();
        });
    } catch (const RegistryError& error) {
        problem = error.what();
        return false;
    }
    return true;
}
