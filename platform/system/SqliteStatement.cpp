/*
 * Wraps one prepared statement from compiling to finalizing. The constructor prepares the SQL,
 * Bind fills parameters and can be chained, Step or Run executes it, and the column readers fetch
 * values from the row Step has just reached. Error codes from preparing, binding and stepping end
 * in Fail, which throws, so callers test no codes. The connection must outlive the statement.
 */
#include "platform/system/SqliteStatement.h"

#include "platform/system/RegistryError.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql, const std::string& context)
    : m_db(db)
    , m_context(context) {
    // When this throws, the destructor does not run; SQLite leaves the statement null after a
    // failed prepare, so there is nothing to finalize.
    Check(sqlite3_prepare_v2(m_db, sql, -1, &m_statement, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // before Step.
    Check(sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::vector<BYTE>& bytes) {
    // A zero-length blob must still bind as a blob, not as NULL.
    static const BYTE none = 0;
    const void* data = bytes.empty() ? &none : bytes.data();
    Check(sqlite3_bind_blob64(m_statement, index, data, bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    Fail(m_db, code, m_context);
}

int SqliteStatement::Run() {
    while (Step()) {
    }
    return sqlite3_changes(m_db);
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its size because the fetch may convert the value: the integer 120
    // becomes "120", size 3. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

std::vector<BYTE> SqliteStatement::Blob(int column) const {
    const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return data == nullptr ? std::vector<BYTE>() : std::vector<BYTE>(data, data + size);
}

void SqliteStatement::Check(int code) const {
    if (code != SQLITE_OK)
        Fail(m_db, code, m_context);
}

RegistryError::Kind SqliteStatement::KindOf(int code) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, or 0x205, and the mask leaves
    // 5, SQLITE_BUSY.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return RegistryError::Kind::Corrupt;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return RegistryError::Kind::Busy;
    default:
        return RegistryError::Kind::Unavailable;
    }
}

void SqliteStatement::Fail(sqlite3* db, int code, const std::string& context) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw RegistryError(KindOf(code), context + ": " + message);
}
