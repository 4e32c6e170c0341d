// The host's status path with and without the lab publisher: status reports a second from the
// simulated kernel to the shown status view, as in bench_host_status, (1) with no publisher, (2) with
// the publisher listening on the hook on the status reports and its broker a listening socket that never
// answers, (3) the same with a fault raised and cleared at every report, so each report queues two events.

#include "HostUnderBench.h"
#include "apps/broker/SilentBroker.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/publisher/StatusPublishing.h"

#include <benchmark/benchmark.h>

namespace {

enum class Publishing { None, SilentBroker, SilentBrokerWithEvents };

void ReportStatus(benchmark::State& state, Publishing publishing) {
    HostUnderBench host(HostUnderBench::Clock::Virtual, false, 1000);
    if (!host.IsReady()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    SilentBroker silent;
    std::unique_ptr<StatusPublishing> publisher;
    if (publishing != Publishing::None) {
        InstrumentPublisher::Options options;
        options.broker.address = "127.0.0.1";
        options.broker.port = silent.Port();
        options.prefix = "corvan/bench";
        options.instrument = "LC-B";
        publisher = std::make_unique<StatusPublishing>(options);
        std::string error;
        if (!publisher->Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        publisher->Listen(host.Frame().StatusReports());
    }
    host.Kernel().Tick();
    long leftOver = 0;
    for (auto _ : state) {
        leftOver += host.ReportOnce();
        if (publishing == Publishing::SilentBrokerWithEvents) {
            // A fault raised and cleared: two events each report, for a queue that stays full.
            InstrumentSnapshot faulted;
            faulted.error = {2, "Leak detected"};
            publisher->Publisher().Offer(faulted);
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["left_over"] = benchmark::Counter(static_cast<double>(leftOver));
    if (publisher != nullptr)
        state.counters["events_dropped"] =
            benchmark::Counter(static_cast<double>(publisher->Publisher().Count().eventsDropped));
}

void BM_StatusReportsWithoutPublisher(benchmark::State& state) {
    ReportStatus(state, Publishing::None);
}

void BM_StatusReportsPublishedToASilentBroker(benchmark::State& state) {
    ReportStatus(state, Publishing::SilentBroker);
}

void BM_StatusReportsAndEventsToASilentBroker(benchmark::State& state) {
    ReportStatus(state, Publishing::SilentBrokerWithEvents);
}

} // namespace

BENCHMARK(BM_StatusReportsWithoutPublisher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusReportsPublishedToASilentBroker)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusReportsAndEventsToASilentBroker)->Unit(benchmark::kMicrosecond);
