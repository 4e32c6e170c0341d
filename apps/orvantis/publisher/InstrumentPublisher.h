#pragma once
// Tells the lab's broker how this instrument is: its status as a retained message at most once a
// second, and its events as they happen, each kept until the broker acknowledges it. Offer is all the
// host's thread calls: it compares, queues and returns under a short lock of the publisher's own and
// never touches the network. A thread of the publisher hands messages to the broker client, whose
// own network thread does the rest, so a broker that is away or silent never slows the host.

#include "apps/broker/BrokerClient.h"
#include "apps/orvantis/publisher/EventQueue.h"
#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class InstrumentPublisher {
public:
    static constexpr std::size_t DefaultEventCapacity = 1000;
    // Events handed to the broker client at once and not yet acknowledged.
    static constexpr std::size_t MaxInFlight = 10;

    struct Options {
        BrokerSettings broker;
        std::string prefix;
        std::string instrument;
        std::size_t eventCapacity = DefaultEventCapacity;
        std::chrono::milliseconds statusPeriod{1000};
    };

    struct Counters {
        bool connected = false;
        std::uint64_t statusSent = 0;
        std::uint64_t eventsAcknowledged = 0;
        std::size_t eventsWaiting = 0;
        std::uint64_t eventsDropped = 0;
        // How often the sender went to sleep: it sleeps until there is work, never spins.
        std::uint64_t senderRounds = 0;
    };

    explicit InstrumentPublisher(Options options);
    ~InstrumentPublisher();
    InstrumentPublisher(const InstrumentPublisher&) = delete;
    InstrumentPublisher& operator=(const InstrumentPublisher&) = delete;

    // False with `error` when the settings are refused; a broker that is not there is no error.
    bool Start(std::string& error);
    void Stop();

    // The newest snapshot of the instrument, from the host's thread.
    void Offer(const InstrumentSnapshot& snapshot);
    Counters Count() const;
    const Options& Settings() const { return m_options; }

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // Each hands out work taken under the lock, with the lock released while the client has it.
    void SendOnline(std::unique_lock<std::mutex>& lock);
    void SendEvents(std::unique_lock<std::mutex>& lock);
    void SendStatus(std::unique_lock<std::mutex>& lock);
    bool StatusDue(Clock::time_point now) const;

    void Connected();
    void Disconnected();
    void Acknowledged(int id);

    Options m_options;
    std::string m_session;
    std::string m_statusTopic;
    std::string m_eventTopic;
    std::string m_onlineTopic;
    std::unique_ptr<BrokerClient> m_client;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_connected = false;
    bool m_onlineDue = false;
    // The sender waits for no time, only to be woken.
    bool m_senderIdle = false;
    InstrumentEvents m_events;
    EventQueue m_queue;
    std::optional<InstrumentSnapshot> m_latest;
    bool m_latestIsNew = false;
    std::optional<Clock::time_point> m_lastStatus;
    std::uint64_t m_statusSent = 0;
    std::uint64_t m_senderRounds = 0;
    std::thread m_sender;
};
