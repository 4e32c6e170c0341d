#pragma once
// The state of a sample list's run in a SQLite file beside the list, the owner's alone: every
// injection planned, and each change of one written in a transaction of its own, so that a host
// killed at any moment finds what had run, what was running and what had not. A file that is
// damaged, another program's, or holds values no run writes is refused with a reason naming it.

#include "apps/orvantis/samplelist/InjectionRecord.h"
#include "apps/orvantis/samplelist/SampleRow.h"

#include <memory>
#include <string>
#include <vector>

class SqliteDatabase;

class QueueStore {
public:
    static constexpr std::size_t MaxEventsPerInjection = 200;

    // "<list>.queue.sqlite3" beside the sample list's file.
    static std::string PathBeside(const std::string& sampleListPath);
    static std::unique_ptr<QueueStore> Open(const std::string& path, std::string& problem);
    ~QueueStore();
    QueueStore(const QueueStore&) = delete;
    QueueStore& operator=(const QueueStore&) = delete;

    // Each row's injections, in order, all pending, in place of any run planned before.
    bool Plan(const std::vector<SampleRow>& rows, std::string& problem);
    // The injection's state, method as run, times, result and why.
    bool Save(const InjectionRecord& injection, std::string& problem);
    bool AddEvent(int number, const std::string& text, std::string& problem);
    bool Read(std::vector<InjectionRecord>& injections, std::string& problem) const;

private:
    QueueStore() = default;
    void ReadEvents(std::vector<InjectionRecord>& injections) const;

    std::unique_ptr<SqliteDatabase> m_database;
};
