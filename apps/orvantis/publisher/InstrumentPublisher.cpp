/*
 * Turns offered snapshots into broker messages on a sender thread. Offer compares and queues under
 * m_mutex; Run takes work from that shared state and gives it to the client with the mutex
 * released, and the client's callbacks change the connection state and the queue, then wake Run.
 * Run uses m_client without a check, so Start makes the client before the thread and Stop joins
 * the thread before it drops the client.
 */
#include "apps/orvantis/publisher/InstrumentPublisher.h"

#include "apps/broker/TopicNames.h"
#include "apps/orvantis/publisher/StatusMessages.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// QoS 1 makes the broker acknowledge a message, which is what ends in Acknowledged. A status lost
// at QoS 0 is made good by the next one.
constexpr int kEventQos = 1;
constexpr int kStatusQos = 0;

// Milliseconds since the epoch and the process id, both in hex: 1000 ms and process 255 give
// "3e8-ff". The longest result, 16 + 1 + 8 characters and the terminator, fits the buffer.
std::string SessionName() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char text[40];
    std::snprintf(
        text, sizeof text, "%llx-%x",
        static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
        static_cast<unsigned>(::getpid()));
    return text;
}

} // namespace

// The topics read m_options, not the moved-from parameter, so m_options must stay declared before
// them. They are built before Start checks the prefix and the name.
InstrumentPublisher::InstrumentPublisher(Options options)
    : m_options(std::move(options))
    , m_session(SessionName())
    , m_statusTopic(TopicNames::Topic(m_options.prefix, m_options.instrument, TopicNames::Kind::Status))
    , m_eventTopic(TopicNames::Topic(m_options.prefix, m_options.instrument, TopicNames::Kind::Event))
    , m_onlineTopic(TopicNames::Topic(m_options.prefix, m_options.instrument, TopicNames::Kind::Online))
    , m_queue(m_options.eventCapacity) {}

InstrumentPublisher::~InstrumentPublisher() {
    Stop();
}

bool InstrumentPublisher::Start(std::string& error) {
    if (m_client != nullptr)
        return true;
    if (!TopicNames::IsValidPrefix(m_options.prefix) ||
        !TopicNames::IsValidInstrument(m_options.instrument)) {
        error = "the topic prefix or the instrument name is not a topic level without wildcards";
        return false;
    }
    BrokerClient::Callbacks callbacks;
    callbacks.connected = [this] { Connected(); };
    callbacks.disconnected = [this] { Disconnected(); };
    callbacks.published = [this](int id) { Acknowledged(id); };
    // The broker itself publishes the last will, the offline mark, when the connection ends
    // without an orderly disconnect.
    m_client = std::make_unique<BrokerClient>(
        m_options.broker, "corvan-" + m_options.instrument + "-" + m_session, std::move(callbacks),
        BrokerClient::LastWill{m_onlineTopic, StatusMessages::Online(false)});
    if (!m_client->Start(error)) {
        m_client.reset();
        return false;
    }
    // Connected may run before this thread exists. Nothing is missed, because Run looks at the
    // flags before it first waits.
    m_sender = std::thread([this] { Run(); });
    return true;
}

void InstrumentPublisher::Stop() {
    if (m_client == nullptr)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_sender.joinable())
        m_sender.join();
    // An orderly MQTT disconnect makes the broker discard the last will, so the retained mark is
    // set to offline by hand while the client still runs.
    if (Count().connected)
        m_client->Publish(m_onlineTopic, StatusMessages::Online(false), kEventQos, true);
    m_client->Stop();
    m_client.reset();
}

void InstrumentPublisher::Offer(const InstrumentSnapshot& snapshot) {
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        std::vector<InstrumentEvent> changes = m_events.Changes(snapshot);
        // Changes has already taken in the whole snapshot, so leaving out unpublished kinds here
        // does not disturb the next comparison.
        std::erase_if(changes, [](const InstrumentEvent& change) {
            return !InstrumentEvent::IsPublished(change.kind);
        });
        // Events from one snapshot share one time. Pushing moves the elements out but leaves the
        // vector's size, so the later empty() test still tells whether events were queued.
        if (!changes.empty()) {
            const std::string time = StatusMessages::Time(std::chrono::system_clock::now());
            for (InstrumentEvent& change : changes)
                m_queue.Push(std::move(change), time);
        }
        m_latest = snapshot;
        m_latestIsNew = true;
        // The sender wakes by itself when a status falls due, and is woken on connection; only an
        // event, or a status for a sender with nothing to wait for, is worth waking it for.
        wake = m_connected && (!changes.empty() || m_senderIdle);
    }
    if (wake)
        m_wake.notify_one();
}

InstrumentPublisher::Counters InstrumentPublisher::Count() const {
    const std::lock_guard lock(m_mutex);
    return {m_connected,    m_statusSent,      m_queue.Acknowledgements(),
            m_queue.Size(), m_queue.Dropped(), m_senderRounds};
}

// The caller holds m_mutex. With a period of 1000 ms a new snapshot is not due 999 ms after the
// last status, but is at 1000; with no last status it is due at once.
bool InstrumentPublisher::StatusDue(Clock::time_point now) const {
    return m_latest && m_latestIsNew && (!m_lastStatus || now - *m_lastStatus >= m_options.statusPeriod);
}

void InstrumentPublisher::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_connected) {
            SendOnline(lock);
            SendEvents(lock);
            if (StatusDue(Clock::now()))
                SendStatus(lock);
        }
        // The Send methods release the lock, so Stop may have set the flag and notified while
        // nobody was waiting; going to sleep now would miss that.
        if (m_stopping)
            break;
        // Likewise, a reconnection, a new event or an acknowledgement during a send notified
        // nobody, so the state is looked at again before sleeping.
        const bool work = m_connected && (m_onlineDue || !m_queue.Waiting(MaxInFlight).empty());
        if (work)
            continue;
        ++m_senderRounds;
        // If the last status went at 5.0 s and a snapshot came at 5.3 s, a period of 1 s gives a
        // sleep until 6.0 s, unless an event ends it sooner.
        if (m_connected && m_latest && m_latestIsNew && m_lastStatus) {
            m_wake.wait_until(lock, *m_lastStatus + m_options.statusPeriod);
        } else {
            m_senderIdle = true;
            m_wake.wait(lock);
            m_senderIdle = false;
        }
    }
}

void InstrumentPublisher::SendOnline(std::unique_lock<std::mutex>& lock) {
    if (!m_onlineDue)
        return;
    // Cleared before the lock is released, so that a reconnection during Publish can set it again
    // and have the mark resent.
    m_onlineDue = false;
    lock.unlock();
    m_client->Publish(m_onlineTopic, StatusMessages::Online(true), kEventQos, true);
    lock.lock();
}

void InstrumentPublisher::SendEvents(std::unique_lock<std::mutex>& lock) {
    const std::vector<EventQueue::Entry> waiting = m_queue.Waiting(MaxInFlight);
    if (waiting.empty())
        return;
    // Taken under the same lock as the entries and given back with the ids, since the connection
    // may be lost and return while the lock is released.
    const std::uint64_t generation = m_queue.Generation();
    const std::uint64_t dropped = m_queue.Dropped();
    lock.unlock();
    std::vector<std::pair<std::uint64_t, int>> sent;
    for (const EventQueue::Entry& entry : waiting) {
        int id = 0;
        const std::string payload = StatusMessages::Event(entry, m_options.instrument, m_session, dropped);
        sent.emplace_back(entry.sequence,
                          m_client->Publish(m_eventTopic, payload, kEventQos, false, &id) ? id : 0);
    }
    lock.lock();
    // Id 0 marks a refused entry, which is not reported as handed out. The wait after a refusal,
    // 250 ms at the default period unless woken, keeps Run from retrying without pause.
    for (const auto& [sequence, id] : sent)
        if (id != 0)
            m_queue.HandedOut(sequence, id, generation);
    // A refusal means the connection is going; the disconnection hands the rest out again.
    if (std::any_of(sent.begin(), sent.end(), [](const auto& s) { return s.second == 0; }))
        m_wake.wait_for(lock, m_options.statusPeriod / 4);
}

void InstrumentPublisher::SendStatus(std::unique_lock<std::mutex>& lock) {
    // A copy, because Offer may replace m_latest once the lock is released. The flag is cleared
    // before that too, or a snapshot offered during Publish would lose its mark as new.
    const InstrumentSnapshot snapshot = *m_latest;
    m_latestIsNew = false;
    m_lastStatus = Clock::now();
    const std::uint64_t dropped = m_queue.Dropped();
    lock.unlock();
    const std::string payload = StatusMessages::Status(
        snapshot, m_options.instrument, StatusMessages::Time(std::chrono::system_clock::now()), dropped);
    const bool sent = m_client->Publish(m_statusTopic, payload, kStatusQos, true);
    lock.lock();
    if (sent)
        ++m_statusSent;
}

void InstrumentPublisher::Connected() {
    {
        const std::lock_guard lock(m_mutex);
        m_connected = true;
        m_onlineDue = true;
        // The newest status goes out at once to a broker that has just come (back).
        m_lastStatus.reset();
        // Marks even a snapshot already sent as new; stays false when none has been offered yet.
        m_latestIsNew = m_latest.has_value();
    }
    m_wake.notify_all();
}

void InstrumentPublisher::Disconnected() {
    {
        const std::lock_guard lock(m_mutex);
        m_connected = false;
        // Changed under the same lock as m_connected, so the sender never sees one without the
        // other.
        m_queue.ConnectionLost();
    }
    m_wake.notify_all();
}

void InstrumentPublisher::Acknowledged(int id) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.Acknowledged(id);
    }
    // An acknowledgement makes room under MaxInFlight, so the sender may have more events to hand
    // out.
    m_wake.notify_all();
}
