#pragma once
// One prepared SQLite statement with bound parameters, for the registry file. Every failure becomes a
// RegistryError that names the file and carries SQLite's own message.

#include "platform/base/Types.h"
#include "platform/system/RegistryError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    // `context` names the file in error messages and must outlive the statement.
    SqliteStatement(sqlite3* db, const char* sql, const std::string& context);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const std::vector<BYTE>& bytes);

    // true while a result row is ready.
    bool Step();
    // Steps to the end; the number of rows it changed.
    int Run();

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::vector<BYTE> Blob(int column) const;

    [[noreturn]] static void Fail(sqlite3* db, int code, const std::string& context);
    // The kind of RegistryError a SQLite result code stands for.
    static RegistryError::Kind KindOf(int code);

private:
    void Check(int code) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    const std::string& m_context;
};
