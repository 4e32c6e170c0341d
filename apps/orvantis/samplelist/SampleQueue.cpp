#include "apps/orvantis/samplelist/SampleQueue.h"

#include "apps/orvantis/samplelist/InjectionRunner.h"
#include "apps/orvantis/samplelist/QueueStore.h"
#include "apps/orvantis/samplelist/SampleRow.h"

#include <algorithm>
#include <utility>

SampleQueue::SampleQueue(QueueStore& store, InjectionRunner& runner, Clock clock)
    : m_store(store)
    , m_runner(runner)
    , m_clock(std::move(clock)) {}

bool SampleQueue::Load(std::string& problem) {
    if (!m_store.Read(m_injections, problem))
        return false;
    m_state = m_injections.empty() ? State::Idle : State::Finished;
    for (InjectionRecord& injection : m_injections)
        if (injection.result == InjectionRecord::Result::Running) {
            injection.result = InjectionRecord::Result::Aborted;
            injection.why = hostEnded;
            Keep(injection);
            m_state = State::Stopped;
        }
    if (m_state == State::Finished && NextPending() != nullptr)
        m_state = State::Stopped;
    return true;
}

bool SampleQueue::Start(const std::vector<SampleRow>& rows, std::string& problem) {
    if (Running() != nullptr) {
        problem = "An injection is under way.";
        return false;
    }
    if (!m_store.Plan(rows, problem) || !m_store.Read(m_injections, problem))
        return false;
    StartNext();
    return true;
}

void SampleQueue::Resume() {
    if (m_state == State::Pausing)
        m_state = State::Running;
    else if (m_state == State::Paused || m_state == State::Stopped)
        StartNext();
}

void SampleQueue::PauseAfterCurrent() {
    if (m_state == State::Running)
        m_state = State::Pausing;
}

bool SampleQueue::Skip(int number) {
    const auto injection = std::ranges::find(m_injections, number, &InjectionRecord::number);
    if (injection == m_injections.end() || injection->result != InjectionRecord::Result::Pending)
        return false;
    injection->result = InjectionRecord::Result::Skipped;
    Keep(*injection);
    return true;
}

void SampleQueue::Abort() {
    if (m_state == State::Finished || m_state == State::Idle)
        return;
    m_state = State::Stopped;
    if (Running() == nullptr)
        return;
    // Closed first: the stop's own reports find no injection under way.
    Close(InjectionRecord::Result::Stopped, abortedByOperator, false);
    m_runner.Stop();
}

void SampleQueue::Offer(const InstrumentEvent& event) {
    if (Running() == nullptr)
        return;
    using Kind = InstrumentEvent::Kind;
    switch (event.kind) {
    case Kind::RunEnded:
        GoOnIf(Close(InjectionRecord::Result::Done, {}, false));
        break;
    case Kind::RunStopped:
        GoOnIf(Close(InjectionRecord::Result::Stopped, stoppedOutside, true));
        break;
    case Kind::RunAborted:
        GoOnIf(Close(InjectionRecord::Result::Aborted, event.cause.empty() ? event.text : event.cause, true));
        break;
    case Kind::FaultRaised:
    case Kind::CommunicationLost: {
        const bool goOn = Close(InjectionRecord::Result::Aborted, event.text, true);
        m_runner.Stop();
        GoOnIf(goOn);
        break;
    }
    default:
        Note(std::string(InstrumentEvent::Name(event.kind)) + ": " + event.text);
        break;
    }
}

void SampleQueue::RunRefused(const std::string& why) {
    if (Running() != nullptr)
        GoOnIf(Close(InjectionRecord::Result::Aborted, why, true));
}

const InjectionRecord* SampleQueue::Current() const {
    const auto running =
        std::ranges::find(m_injections, InjectionRecord::Result::Running, &InjectionRecord::result);
    return running == m_injections.end() ? nullptr : &*running;
}

InjectionRecord* SampleQueue::Running() {
    return const_cast<InjectionRecord*>(std::as_const(*this).Current());
}

const InjectionRecord* SampleQueue::NextPending() const {
    const auto pending =
        std::ranges::find(m_injections, InjectionRecord::Result::Pending, &InjectionRecord::result);
    return pending == m_injections.end() ? nullptr : &*pending;
}

void SampleQueue::StartNext() {
    InjectionRecord* next = const_cast<InjectionRecord*>(NextPending());
    if (next == nullptr) {
        m_state = State::Finished;
        return;
    }
    m_state = State::Running;
    next->result = InjectionRecord::Result::Running;
    next->started = m_clock();
    std::string why;
    // Written running before it is asked for, so a host killed now never runs it again.
    Keep(*next);
    if (!m_runner.Start(*next, why)) {
        GoOnIf(Close(InjectionRecord::Result::Aborted, why, true));
        return;
    }
    Keep(*next);
}

bool SampleQueue::Close(InjectionRecord::Result result, const std::string& why, bool fault) {
    if (!why.empty())
        Note(why);
    InjectionRecord* current = Running();
    current->result = result;
    current->why = why;
    current->ended = m_clock();
    Keep(*current);
    if (fault && !m_skipOnFault) {
        m_state = State::Stopped;
        return false;
    }
    if (m_state == State::Pausing) {
        m_state = State::Paused;
        return false;
    }
    return m_state == State::Running;
}

void SampleQueue::GoOnIf(bool goOn) {
    if (goOn)
        StartNext();
}

void SampleQueue::Keep(const InjectionRecord& injection) {
    std::string problem;
    m_store.Save(injection, problem);
    if (m_changed)
        m_changed(problem);
}

void SampleQueue::Note(const std::string& text) {
    InjectionRecord* current = Running();
    if (current == nullptr || current->events.size() >= QueueStore::MaxEventsPerInjection)
        return;
    current->events.push_back(text);
    std::string problem;
    m_store.AddEvent(current->number, text, problem);
}
