/*
 * Opens a SQLite file in fixed steps and holds its connection. The constructor has SqliteFile make
 * or check the file, opens it, reads it for damage, then creates the schema or checks the file's
 * mark, so a foreign database is refused before anything is written to it. The static steps keep
 * no state and take the connection and message context as arguments, so a class with its own
 * handle can run them too.
 */
#include "platform/system/SqliteDatabase.h"

#include "platform/system/RegistryError.h"
#include "platform/system/SqliteFile.h"
#include "platform/system/SqliteStatement.h"

#include <sqlite3.h>
#include <string_view>

SqliteDatabase::SqliteDatabase(const std::string& path, const Kind& kind)
    : m_context(std::string(kind.what) + " file " + path) {
    try {
        if (path.empty())
            throw RegistryError(RegistryError::Kind::Unavailable,
                                std::string("no ") + kind.what + " file given");
        SqliteFile::Prepare(path, std::string(kind.what) + " file");
        m_db = OpenExisting(path, m_context, 0, busyTimeoutMilliseconds);
        CheckWhole(m_db, m_context);
        InitialiseSchema(kind);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here. m_db is still null when Prepare or OpenExisting threw, and sqlite3_close ignores
        // null.
        sqlite3_close(m_db);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(m_db);
}

sqlite3* SqliteDatabase::OpenExisting(const std::string& path, const std::string& context, int flags,
                                      int busyTimeoutMilliseconds) {
    // No SQLITE_OPEN_CREATE: the file exists with its mode checked, and must not be made anew.
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed. The
        // message belongs to that handle, so it is copied first.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        throw RegistryError(RegistryError::Kind::Unavailable, context + ": " + message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
    return db;
}

void SqliteDatabase::CheckWhole(sqlite3* db, const std::string& context) {
    SqliteStatement check(db, "PRAGMA quick_check", context);
    const std::string verdict = check.Step() ? check.Text(0) : "no answer";
    if (verdict != "ok")
        throw RegistryError(RegistryError::Kind::Corrupt, context + " is damaged: " + verdict);
}

void SqliteDatabase::Execute(sqlite3* db, const char* sql, const std::string& context) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        SqliteStatement::Fail(db, code, context);
}

// The result is ignored: SQLite may have ended the transaction itself after an error, and the
// caller goes on to rethrow the first exception.
void SqliteDatabase::RollBack(sqlite3* db) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::InitialiseSchema(const Kind& kind) const {
    InTransaction([&] {
        SqliteStatement owner(m_db, "PRAGMA application_id", m_context);
        const std::int64_t application = owner.Step() ? owner.Integer(0) : 0;
        SqliteStatement objects(m_db, "SELECT count(*) FROM sqlite_master", m_context);
        const std::int64_t objectCount = objects.Step() ? objects.Integer(0) : 0;
        // For a kind with id 7, a file with tables and mark 0 is refused below, and one with mark
        // 7 is left as it is.
        if (objectCount == 0 && application == 0) {
            Execute(kind.schema);
            Execute(("PRAGMA application_id=" + std::to_string(kind.applicationId)).c_str());
            Execute(("PRAGMA user_version=" + std::to_string(kind.schemaVersion)).c_str());
        } else if (application != kind.applicationId) {
            const bool vowel = std::string_view("aeiou").find(kind.what[0]) != std::string_view::npos;
            throw RegistryError(RegistryError::Kind::Corrupt,
                                m_context + " is not " + (vowel ? "an " : "a ") + kind.what);
        }
    });
}
