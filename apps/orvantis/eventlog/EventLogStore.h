#pragma once
// The event log kept across the host's runs: one SQLite file of this user's alone (mode 0600), beside
// the registry unless ORVANTIS_EVENT_LOG names another. It keeps the newest `limit` entries; older
// ones are dropped as new ones come. A file that is damaged, is another program's or cannot be used is
// refused with a reason that names it, and left as it is.

#include "apps/orvantis/eventlog/EventLogEntry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class SqliteDatabase;

class EventLogStore {
public:
    static constexpr std::size_t DefaultLimit = 10000;
    // Longer texts and kinds are cut to this many bytes.
    static constexpr std::size_t MaxTextLength = 2000;

    // ORVANTIS_EVENT_LOG when set, else "events.sqlite3" in the registry file's folder.
    static std::string DefaultFilePath();
    // The store in `path`, made when it is not there; null with `problem` set when it cannot be used.
    static std::unique_ptr<EventLogStore> Open(const std::string& path, std::string& problem,
                                               std::size_t limit = DefaultLimit);
    ~EventLogStore();
    EventLogStore(const EventLogStore&) = delete;
    EventLogStore& operator=(const EventLogStore&) = delete;

    // Oldest first; false with `problem` set when the file cannot be read.
    bool Read(std::vector<EventLogEntry>& entries, std::string& problem) const;
    // False with `problem` set when the entry could not be kept.
    bool Append(const EventLogEntry& entry, std::string& problem);
    const std::string& FilePath() const { return m_path; }

private:
    EventLogStore(std::string path, std::size_t limit);

    std::string m_path;
    std::size_t m_limit;
    std::unique_ptr<SqliteDatabase> m_database;
};
