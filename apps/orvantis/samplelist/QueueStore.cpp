/*
 * Keeps a run's injections and their events in two SQLite tables. Open has to succeed first,
 * because the other calls work on the database it creates. Plan then numbers the injections 1, 2,
 * 3 and so on, Save updates one of them by that number, AddEvent stores a text under it, and Read
 * turns both tables back into InjectionRecords. The unbroken numbering holds this together: Read
 * refuses a gap, and ReadEvents turns a number straight into a vector index. Inside, failures
 * travel as RegistryError; callers see false or a null pointer and a text in `problem`.
 */
#include "apps/orvantis/samplelist/QueueStore.h"

#include "apps/orvantis/samplelist/SampleCells.h"
#include "platform/system/RegistryError.h"
#include "platform/system/SqliteDatabase.h"
#include "platform/system/SqliteStatement.h"

#include <array>
#include <optional>

namespace {

// Marks a file as a sample list's queue.
constexpr int ApplicationId = 0x4F525651;
constexpr int SchemaVersion = 1;

// The last six columns of injections have defaults, so Plan inserts just the first seven and a new
// injection starts pending, with times of 0 and empty texts. The default 'pending' has to stay the
// name ResultName gives for Pending, or Read would refuse a freshly planned queue. The volume is
// text so that it comes back as the same float.
constexpr const char* Schema = R"sql(
CREATE TABLE injections(
    number INTEGER PRIMARY KEY,
    row INTEGER NOT NULL,
    repeat INTEGER NOT NULL,
    sample TEXT NOT NULL,
    vial TEXT NOT NULL,
    volume TEXT NOT NULL,
    method TEXT NOT NULL,
    method_as_run TEXT NOT NULL DEFAULT '',
    method_sha256 TEXT NOT NULL DEFAULT '',
    started INTEGER NOT NULL DEFAULT 0,
    ended INTEGER NOT NULL DEFAULT 0,
    result TEXT NOT NULL DEFAULT 'pending',
    why TEXT NOT NULL DEFAULT '');
CREATE TABLE events(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    injection INTEGER NOT NULL,
    text TEXT NOT NULL);
)sql";

// The results Read can recognise. One left out here is still written by Save, but Read then
// refuses the whole file as corrupt.
constexpr std::array results{InjectionRecord::Result::Pending, InjectionRecord::Result::Running,
                             InjectionRecord::Result::Done,    InjectionRecord::Result::Stopped,
                             InjectionRecord::Result::Aborted, InjectionRecord::Result::Skipped};

// Compares with ResultName, the same function Save writes with, so the two directions can't drift
// apart. An unknown name gives nothing, which Read treats as damage.
std::optional<InjectionRecord::Result> ResultFromName(const std::string& name) {
    for (const InjectionRecord::Result result : results)
        if (name == InjectionRecord::ResultName(result))
            return result;
    return std::nullopt;
}

// Turns a RegistryError thrown by `action` into false and its text in `problem`. Other exceptions
// pass through, and `problem` is left as it was on success.
template <class Action> bool Reported(std::string& problem, Action action) {
    try {
        action();
    } catch (const RegistryError& error) {
        problem = error.what();
        return false;
    }
    return true;
}

} // namespace

// The suffix goes after the full name, extension included: "a.csv" gives "a.csv.queue.sqlite3", so
// lists that differ only in extension have separate queues.
std::string QueueStore::PathBeside(const std::string& sampleListPath) {
    return sampleListPath + ".queue.sqlite3";
}

// Defined here because the header only declares SqliteDatabase, and the unique_ptr needs the
// complete type to delete it.
QueueStore::~QueueStore() = default;

std::unique_ptr<QueueStore> QueueStore::Open(const std::string& path, std::string& problem) {
    // The constructor is private, so std::make_unique can't reach it.
    std::unique_ptr<QueueStore> store(new QueueStore);
    if (!Reported(problem, [&] {
            store->m_database = std::make_unique<SqliteDatabase>(
                path, SqliteDatabase::Kind{ApplicationId, SchemaVersion, Schema, "sample queue"});
        }))
        return nullptr;
    return store;
}

bool QueueStore::Plan(const std::vector<SampleRow>& rows, std::string& problem) {
    return Reported(problem, [&] {
        // One transaction covers the deletes and all the inserts, so a failure halfway keeps the
        // previous plan instead of leaving part of a new one.
        m_database->InTransaction([&] {
            m_database->Execute("DELETE FROM injections; DELETE FROM events;");
            // Counts on across the rows. Rows asking for 2 and 1 injections give number 1 (row 0,
            // repeat 1), 2 (row 0, repeat 2) and 3 (row 1, repeat 1). A row with 0 injections adds
            // nothing and leaves no gap.
            std::int64_t number = 0;
            for (std::size_t row = 0; row < rows.size(); ++row)
                for (int repeat = 1; repeat <= rows[row].injections; ++repeat) {
                    SqliteStatement insert(
                        m_database->Handle(),
                        "INSERT INTO injections(number, row, repeat, sample, vial, volume, "
                        "method) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        m_database->Context());
                    insert.Bind(1, ++number)
                        .Bind(2, static_cast<std::int64_t>(row))
                        .Bind(3, repeat)
                        .Bind(4, rows[row].sampleName)
                        .Bind(5, rows[row].vialReference)
                        .Bind(6, SampleCells::ExactVolume(rows[row].injectionVolume))
                        .Bind(7, rows[row].methodFile)
                        .Run();
                }
        });
    });
}

bool QueueStore::Save(const InjectionRecord& injection, std::string& problem) {
    return Reported(problem, [&] {
        m_database->InTransaction([&] {
            SqliteStatement update(
                m_database->Handle(),
                "UPDATE injections SET method_as_run = ?2, method_sha256 = ?3, started = ?4, "
                "ended = ?5, result = ?6, why = ?7 WHERE number = ?1",
                m_database->Context());
            update.Bind(1, injection.number)
                .Bind(2, injection.methodAsRun)
                .Bind(3, injection.methodSha256)
                .Bind(4, injection.started)
                .Bind(5, injection.ended)
                .Bind(6, InjectionRecord::ResultName(injection.result))
                .Bind(7, injection.why);
            // An UPDATE that matches no row is no error to SQLite, so the count of changed rows is
            // what shows that the number was never planned.
            if (update.Run() != 1)
                throw RegistryError(RegistryError::Kind::Unavailable, m_database->Context() +
                                                                          " has no injection " +
                                                                          std::to_string(injection.number));
        });
    });
}

bool QueueStore::AddEvent(int number, const std::string& text, std::string& problem) {
    return Reported(problem, [&] {
        m_database->InTransaction([&] {
            SqliteStatement insert(m_database->Handle(), "INSERT INTO events(injection, text) VALUES(?1, ?2)",
                                   m_database->Context());
            insert.Bind(1, number).Bind(2, text).Run();
        });
    });
}

bool QueueStore::Read(std::vector<InjectionRecord>& injections, std::string& problem) const {
    // Filled apart from the caller's vector, which is replaced only when both tables were read
    // without a failure.
    std::vector<InjectionRecord> read;
    const bool ok = Reported(problem, [&] {
        SqliteStatement rows(m_database->Handle(),
                             "SELECT number, row, repeat, sample, vial, volume, method, method_as_run, "
                             "method_sha256, started, ended, result, why FROM injections ORDER BY number",
                             m_database->Context());
        while (rows.Step()) {
            InjectionRecord injection;
            injection.number = static_cast<int>(rows.Integer(0));
            injection.row = static_cast<std::size_t>(rows.Integer(1));
            injection.repeat = static_cast<int>(rows.Integer(2));
            injection.sample = rows.Text(3);
            injection.vialReference = rows.Text(4);
            const std::optional<float> volume = SampleCells::ParseVolume(rows.Text(5));
            const std::optional<InjectionRecord::Result> result = ResultFromName(rows.Text(11));
            // Numbers have to run 1, 2, 3 without a gap: after 1 and 2, a 4 is refused because
            // read.size() + 1 is 3. ReadEvents relies on this. A negative row is refused because
            // the cast to std::size_t above would have made it a huge index.
            if (!volume || !result || rows.Integer(0) != static_cast<std::int64_t>(read.size()) + 1 ||
                rows.Integer(1) < 0)
                throw RegistryError(RegistryError::Kind::Corrupt,
                                    m_database->Context() + " holds an injection no run wrote");
            injection.injectionVolume = *volume;
            injection.methodFile = rows.Text(6);
            injection.methodAsRun = rows.Text(7);
            injection.methodSha256 = rows.Text(8);
            injection.started = rows.Integer(9);
            injection.ended = rows.Integer(10);
            injection.result = *result;
            injection.why = rows.Text(12);
            read.push_back(std::move(injection));
        }
        ReadEvents(read);
    });
    if (ok)
        injections = std::move(read);
    return ok;
}

// Runs after all injections are in the vector, since it looks them up by position: number 3 is at
// index 2. Ordering by id gives the events in the order they were added.
void QueueStore::ReadEvents(std::vector<InjectionRecord>& injections) const {
    SqliteStatement events(m_database->Handle(), "SELECT injection, text FROM events ORDER BY id",
                           m_database->Context());
    while (events.Step()) {
        const std::int64_t number = events.Integer(0);
        // An event whose number has no injection is passed over rather than failing the read; the
        // test also keeps the index below within the vector.
        if (number < 1 || number > static_cast<std::int64_t>(injections.size()))
            continue;
        std::vector<std::string>& told = injections[static_cast<std::size_t>(number - 1)].events;
        // Keeps the oldest MaxEventsPerInjection texts of an injection and drops later ones from
        // the result; they stay in the file.
        if (told.size() < MaxEventsPerInjection)
            told.push_back(events.Text(1));
    }
}
