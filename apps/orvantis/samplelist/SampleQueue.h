#pragma once
// Runs a sample list's injections in order, one at a time: each started when the one before has
// ended as the status reports tell it. Pause waits for the injection under way; abort stops it now;
// a pending injection may be skipped. A fault or a lost kernel during an injection marks it aborted
// with why and stops the queue (or, when set, goes on with the next), and once stopped nothing runs
// until the operator resumes. Every change is written to the store before the queue goes on, so a
// host started again finds an injection that was running marked aborted and runs none twice.

#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/samplelist/InjectionRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class InjectionRunner;
class QueueStore;
struct SampleRow;

class SampleQueue {
public:
    enum class State { Idle, Running, Pausing, Paused, Stopped, Finished };
    using Clock = std::function<std::int64_t()>; // milliseconds since the epoch
    // Told after every change, with the problem when the store could not keep it.
    using Changed = std::function<void(const std::string& problem)>;

    static constexpr const char* hostEnded = "The host ended during this injection.";
    static constexpr const char* abortedByOperator = "Aborted by the operator.";
    static constexpr const char* stoppedOutside = "The run was stopped.";

    SampleQueue(QueueStore& store, InjectionRunner& runner, Clock clock);

    // The run kept in the store: an injection that was running is marked aborted (hostEnded) and the
    // queue stops there, offering to resume with the next one.
    bool Load(std::string& problem);
    // Plans the rows' injections in place of any run before and starts the first.
    bool Start(const std::vector<SampleRow>& rows, std::string& problem);
    void Resume();
    void PauseAfterCurrent();
    bool Skip(int number);
    void Abort();
    void Offer(const InstrumentEvent& event);
    // The runner could not have the injection run after all.
    void RunRefused(const std::string& why);

    void SetSkipOnFault(bool skip) { m_skipOnFault = skip; }
    void SetChanged(Changed changed) { m_changed = std::move(changed); }

    State GetState() const { return m_state; }
    const std::vector<InjectionRecord>& Injections() const { return m_injections; }
    // The injection under way, or null.
    const InjectionRecord* Current() const;
    // The next injection a resume would run, or null.
    const InjectionRecord* NextPending() const;

private:
    void StartNext();
    // Ends the current injection; true when the queue goes on with the next. `fault` stops the
    // queue unless the setting skips to the next sample.
    bool Close(InjectionRecord::Result result, const std::string& why, bool fault);
    void GoOnIf(bool goOn);
    void Keep(const InjectionRecord& injection);
    void Note(const std::string& text);
    InjectionRecord* Running();

    QueueStore& m_store;
    InjectionRunner& m_runner;
    Clock m_clock;
    Changed m_changed;
    std::vector<InjectionRecord> m_injections;
    State m_state = State::Idle;
    bool m_skipOnFault = false;
};
