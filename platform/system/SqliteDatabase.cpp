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
        Connect(path);
        Verify();
        InitialiseSchema(kind);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(m_db);
}

void SqliteDatabase::Connect(const std::string& path) {
    // No SQLITE_OPEN_CREATE: the file exists with its mode checked, and must not be made anew.
    const int code = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        throw RegistryError(RegistryError::Kind::Unavailable, m_context + ": " + message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMilliseconds);
}

// Reads the whole file before anything is written, so damage is found while the file is untouched.
void SqliteDatabase::Verify() const {
    SqliteStatement check(m_db, "PRAGMA quick_check", m_context);
    const std::string verdict = check.Step() ? check.Text(0) : "no answer";
    if (verdict != "ok")
        throw RegistryError(RegistryError::Kind::Corrupt, m_context + " is damaged: " + verdict);
}

void SqliteDatabase::Execute(const char* sql) const {
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        SqliteStatement::Fail(m_db, code, m_context);
}

void SqliteDatabase::RollBack() const {
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::InitialiseSchema(const Kind& kind) const {
    InTransaction([&] {
        SqliteStatement owner(m_db, "PRAGMA application_id", m_context);
        const std::int64_t application = owner.Step() ? owner.Integer(0) : 0;
        SqliteStatement objects(m_db, "SELECT count(*) FROM sqlite_master", m_context);
        const std::int64_t objectCount = objects.Step() ? objects.Integer(0) : 0;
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
