#pragma once
// The sample queue at work in the host: its state in the store beside the sample list, the
// injections run through the kernel, and the runs' ends heard on the frame's status report hook as
// the event log hears them.

#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/publisher/StatusRecordTap.h"
#include "apps/orvantis/samplelist/KernelInjectionRunner.h"
#include "apps/orvantis/samplelist/QueueStore.h"
#include "apps/orvantis/samplelist/SampleQueue.h"

#include <memory>
#include <string>

class StatusReportHook;

class HostSampleQueue {
public:
    static std::int64_t SystemClock();

    explicit HostSampleQueue(SampleQueue::Clock clock = SystemClock);
    HostSampleQueue(const HostSampleQueue&) = delete;
    HostSampleQueue& operator=(const HostSampleQueue&) = delete;

    // The queue of the sample list in `sampleListPath`, with its results in "<list>.results", as the
    // store beside it left it; false with the problem when the store cannot be used.
    bool Open(StatusReportHook& reports, const std::string& sampleListPath, std::string& problem);

    SampleQueue& Queue() { return *m_queue; }
    const KernelInjectionRunner& Runner() const { return m_runner; }

private:
    void Heard(const InstrumentSnapshot& snapshot);

    SampleQueue::Clock m_clock;
    KernelInjectionRunner m_runner;
    std::unique_ptr<QueueStore> m_store;
    std::unique_ptr<SampleQueue> m_queue;
    InstrumentEvents m_events;
    StatusRecordTap m_tap;
};
