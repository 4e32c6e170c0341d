#include "apps/orvantis/eventlog/EventLogStore.h"

#include "platform/system/RegistryError.h"
#include "platform/system/SqliteFile.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "platform/system/SqliteStatement.h"

#include <cstdlib>
#include <sqlite3.h>

namespace {

// Marks a file as the host's event log, so another program's database is never taken for one.
constexpr int ApplicationId = 0x4F525645;
constexpr int SchemaVersion = 1;
constexpr int BusyTimeoutMilliseconds = 5000;

constexpr const char* Schema = R"sql(
CREATE TABLE events(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    text TEXT NOT NULL);
)sql";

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
    return (slash == std::string::npos ? std::string(".") : registry.substr(0, slash)) + "/events.sqlite3";
}

EventLogStore::EventLogStore(std::string path, std::size_t limit)
    : m_path(std::move(path))
    , m_context("event log file " + m_path)
    , m_limit(limit) {}

EventLogStore::~EventLogStore() {
    sqlite3_close(m_db);
}

std::unique_ptr<EventLogStore> EventLogStore::Open(const std::string& path, std::string& problem,
                                                   std::size_t limit) {
    std::unique_ptr<EventLogStore> store(new EventLogStore(path, limit));
    try {
        if (path.empty())
            throw RegistryError(RegistryError::Kind::Unavailable, "no event log file given");
        SqliteFile::Prepare(path, "event log file");
        store->Connect();
        store->Verify();
        store->InitialiseSchema();
    } catch (const RegistryError& error) {
        problem = error.what();
        return nullptr;
    }
    return store;
}

void EventLogStore::Connect() {
    // No SQLITE_OPEN_CREATE: the file exists with its mode checked, and must not be made anew.
    const int code = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        throw RegistryError(RegistryError::Kind::Unavailable, m_context + ": " + message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, BusyTimeoutMilliseconds);
}

// Reads the whole file before anything is written, so damage is found while the file is untouched.
void EventLogStore::Verify() const {
    SqliteStatement check(m_db, "PRAGMA quick_check", m_context);
    const std::string verdict = check.Step() ? check.Text(0) : "no answer";
    if (verdict != "ok")
        throw RegistryError(RegistryError::Kind::Corrupt, m_context + " is damaged: " + verdict);
}

void EventLogStore::Execute(const char* sql) const {
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        SqliteStatement::Fail(m_db, code, m_context);
}

void EventLogStore::InitialiseSchema() {
    Execute("BEGIN IMMEDIATE");
    try {
        SqliteStatement owner(m_db, "PRAGMA application_id", m_context);
        const std::int64_t application = owner.Step() ? owner.Integer(0) : 0;
        SqliteStatement objects(m_db, "SELECT count(*) FROM sqlite_master", m_context);
        const std::int64_t objectCount = objects.Step() ? objects.Integer(0) : 0;
        if (objectCount == 0 && application == 0) {
            Execute(Schema);
            Execute(("PRAGMA application_id=" + std::to_string(ApplicationId)).c_str());
            Execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
        } else if (application != ApplicationId) {
            throw RegistryError(RegistryError::Kind::Corrupt, m_context + " is not an event log");
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool EventLogStore::Read(std::vector<EventLogEntry>& entries, std::string& problem) const {
    try {
        // No more than the limit, even from a file that holds more.
        SqliteStatement rows(
            m_db,
            "SELECT time, kind, text FROM (SELECT id, time, kind, text FROM events ORDER BY id "
            "DESC LIMIT ?1) ORDER BY id",
            m_context);
        rows.Bind(1, static_cast<std::int64_t>(m_limit));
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
        Execute("BEGIN IMMEDIATE");
        try {
            SqliteStatement insert(m_db, "INSERT INTO events(time, kind, text) VALUES(?1, ?2, ?3)",
                                   m_context);
            insert.Bind(1, entry.time).Bind(2, Cut(entry.kind)).Bind(3, Cut(entry.text)).Run();
            SqliteStatement drop(m_db, "DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?1",
                                 m_context);
            drop.Bind(1, static_cast<std::int64_t>(m_limit)).Run();
            Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const RegistryError& error) {
        problem = error.what();
        return false;
    }
    return true;
}
