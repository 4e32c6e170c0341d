#include "apps/orvantis/samplelist/HostSampleQueue.h"

#include <chrono>

std::int64_t HostSampleQueue::SystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

HostSampleQueue::HostSampleQueue(SampleQueue::Clock clock)
    : m_clock(std::move(clock))
    , m_runner({}, [this](const std::string& why) { m_queue->RunRefused(why); })
    , m_tap([this](const InstrumentSnapshot& snapshot) { Heard(snapshot); }) {}

bool HostSampleQueue::Open(StatusReportHook& reports, const std::string& sampleListPath,
                           std::string& problem) {
    m_store = QueueStore::Open(QueueStore::PathBeside(sampleListPath), problem);
    if (!m_store)
        return false;
    m_runner.SetResultsFolder(sampleListPath + ".results");
    if (!m_runner.GetSafeHwnd() && !m_runner.Open()) {
        problem = "the sample queue's window could not be made";
        return false;
    }
    m_queue = std::make_unique<SampleQueue>(*m_store, m_runner, m_clock);
    if (!m_queue->Load(problem))
        return false;
    m_tap.Listen(&reports);
    return true;
}

void HostSampleQueue::Heard(const InstrumentSnapshot& snapshot) {
    for (const InstrumentEvent& event : m_events.Changes(snapshot))
        if (m_queue)
            m_queue->Offer(event);
}
