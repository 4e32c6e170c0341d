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
        : m_publisher(Options(std::move(name), port, eventCapacity)) {
        m_lc.PumpOn(false);
    }
    ~SimulatedInstrument() { Stop(); }

    bool Start(std::string& error) {
        if (!m_publisher.Start(error))
            return false;
        m_thread = std::thread([this] { Run(); });
        return true;
    }
    void Stop() {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        m_publisher.Stop();
    }
    void SetLeak(bool leak) { m_leak = leak; }
    void SetRunning(bool running) { m_running = running; }
    InstrumentPublisher& Publisher() { return m_publisher; }
    // Offers one record now, from the caller's thread.
    void OfferOnce() {
        std::lock_guard lock(m_mutex);
        m_lc.Step(0.05);
        LcState state = m_lc.State();
        state.running = m_running;
        if (m_leak) {
            state.error = 2;
            state.errorText = LeakText;
        }
        const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
        if (const auto snapshot = InstrumentSnapshot::FromRecord(record))
            m_publisher.Offer(*snapshot);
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
        while (!m_stopping) {
            OfferOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::mutex m_mutex;
    SimulatedLc m_lc;
    InstrumentPublisher m_publisher;
    std::atomic<bool> m_leak{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
