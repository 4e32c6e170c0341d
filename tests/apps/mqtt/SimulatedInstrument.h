#pragma once
// One instrument of the lab for the tests: the simulated LC stepped on a thread of its own, its
// instrument record (the bytes the inlet kernel sends) taken apart as the host's tap does and offered
// to a publisher of its own, every 50 ms. A test raises a leak or starts a run on it.

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/inletkernel/SimulatedLc.h"
#include "apps/orvantis/publisher/InstrumentPublisher.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

class SimulatedInstrument {
public:
    static constexpr const char* LeakText = "Leak detected";

    SimulatedInstrument(std::string name, int port, std::size_t eventCapacity = 1000)
        : publisher_(Options(std::move(name), port, eventCapacity)) {
        lc_.PumpOn(false);
    }
    ~SimulatedInstrument() { Stop(); }

    bool Start(std::string& error) {
        if (!publisher_.Start(error))
            return false;
        thread_ = std::thread([this] { Run(); });
        return true;
    }
    void Stop() {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        publisher_.Stop();
    }
    void SetLeak(bool leak) { leak_ = leak; }
    void SetRunning(bool running) { running_ = running; }
    InstrumentPublisher& Publisher() { return publisher_; }
    // Offers one record now, from the caller's thread.
    void OfferOnce() {
        std::lock_guard lock(mutex_);
        lc_.Step(0.05);
        LcState state = lc_.State();
        state.running = running_;
        if (leak_) {
            state.error = 2;
            state.errorText = LeakText;
        }
        const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
        if (const auto snapshot = InstrumentSnapshot::FromRecord(record))
            publisher_.Offer(*snapshot);
    }

private:
    static InstrumentPublisher::Options Options(std::string name, int port, std::size_t eventCapacity) {
        InstrumentPublisher::Options options;
        options.broker.address = "127.0.0.1";
        options.broker.port = port;
        options.prefix = "corvan/test";
        options.instrument = std::move(name);
        options.eventCapacity = eventCapacity;
        return options;
    }
    void Run() {
        while (!stopping_) {
            OfferOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::mutex mutex_;
    SimulatedLc lc_;
    InstrumentPublisher publisher_;
    std::atomic<bool> leak_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
