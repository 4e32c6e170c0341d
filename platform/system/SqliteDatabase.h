#pragma once
// An open SQLite store of one kind that is this user's alone (SqliteFile): the file made or checked,
// read whole for damage before anything is written, and marked as the store's kind so that another
// program's database is never taken for one. Changes go in whole transactions.

#include <string>
#include <type_traits>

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
    void Execute(const char* sql) const { Execute(m_db, sql, m_context); }
    // `change` in one transaction, rolled back when it throws.
    template <class Change> void InTransaction(Change change) const {
        InTransaction(m_db, m_context, change);
    }

    // The steps of every store of ours, also for one that keeps its own handle (the registry); each
    // throws RegistryError naming `context`.
    // Opens a file that is there (never makes one), with SQLite's `flags` besides read-write.
    static sqlite3* OpenExisting(const std::string& path, const std::string& context, int flags,
                                 int busyTimeoutMilliseconds);
    // Reads the whole file, so damage is found before anything is written.
    static void CheckWhole(sqlite3* db, const std::string& context);
    static void Execute(sqlite3* db, const char* sql, const std::string& context);
    // IMMEDIATE takes the write lock up front, so two writers queue instead of failing mid-way.
    template <class Change>
    static auto InTransaction(sqlite3* db, const std::string& context, Change change) {
        Execute(db, "BEGIN IMMEDIATE", context);
        try {
            if constexpr (std::is_void_v<decltype(change())>) {
                change();
                Execute(db, "COMMIT", context);
            } else {
                auto result = change();
                Execute(db, "COMMIT", context);
                return result;
            }
        } catch (...) {
            RollBack(db);
            throw;
        }
    }

private:
    static void RollBack(sqlite3* db);
    void InitialiseSchema(const Kind& kind) const;

    std::string m_context;
    sqlite3* m_db = nullptr;
};
