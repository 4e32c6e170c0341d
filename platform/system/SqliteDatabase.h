#pragma once
// An open SQLite store of one kind that is this user's alone (SqliteFile): the file made or checked,
// read whole for damage before anything is written, and marked as the store's kind so that another
// program's database is never taken for one. Changes go in whole transactions.

#include <string>

struct sqlite3;

class SqliteDatabase {
public:
    static constexpr int busyTimeoutMilliseconds = 5000;

    struct Kind {
        int applicationId = 0;
        int schemaVersion = 1;
        const char* schema = "";
        // "event log": the file is "<what> file <path>" in messages, and is "not an event log".
        const char* what = "";
    };

    // Throws RegistryError naming the file.
    SqliteDatabase(const std::string& path, const Kind& kind);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* Handle() const { return m_db; }
    // "event log file /home/...", for messages.
    const std::string& Context() const { return m_context; }
    void Execute(const char* sql) const;

    // `change` in one transaction, rolled back when it throws.
    template <class Change> void InTransaction(Change change) const {
        Execute("BEGIN IMMEDIATE");
        try {
            change();
            Execute("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void Connect(const std::string& path);
    void Verify() const;
    void InitialiseSchema(const Kind& kind) const;
    void RollBack() const;

    std::string m_context;
    sqlite3* m_db = nullptr;
};
