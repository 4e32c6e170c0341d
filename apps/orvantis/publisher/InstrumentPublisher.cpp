#include "apps/orvantis/publisher/InstrumentPublisher.h"

#include "apps/broker/TopicNames.h"
#include "apps/orvantis/publisher/StatusMessages.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kEventQos = 1;
constexpr int kStatusQos = 0;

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

InstrumentPublisher::InstrumentPublisher(Options options)
    : options_(std::move(options))
    , session_(SessionName())
    , statusTopic_(TopicNames::Topic(options_.prefix, options_.instrument, TopicNames::Kind::Status))
    , eventTopic_(TopicNames::Topic(options_.prefix, options_.instrument, TopicNames::Kind::Event))
    , onlineTopic_(TopicNames::Topic(options_.prefix, options_.instrument, TopicNames::Kind::Online))
    , queue_(options_.eventCapacity) {}

InstrumentPublisher::~InstrumentPublisher() {
    Stop();
}

bool InstrumentPublisher::Start(std::string& error) {
    if (client_ != nullptr)
        return true;
    if (!TopicNames::IsValidPrefix(options_.prefix) || !TopicNames::IsValidInstrument(options_.instrument)) {
        error = "the topic prefix or the instrument name is not a topic level without wildcards";
        return false;
    }
    BrokerClient::Callbacks callbacks;
    callbacks.connected = [this] { Connected(); };
    callbacks.disconnected = [this] { Disconnected(); };
    callbacks.published = [this](int id) { Acknowledged(id); };
    client_ = std::make_unique<BrokerClient>(
        options_.broker, "corvan-" + options_.instrument + "-" + session_, std::move(callbacks),
        BrokerClient::LastWill{onlineTopic_, StatusMessages::Online(false)});
    if (!client_->Start(error)) {
        client_.reset();
        return false;
    }
    sender_ = std::thread([this] { Run(); });
    return true;
}

void InstrumentPublisher::Stop() {
    if (client_ == nullptr)
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (sender_.joinable())
        sender_.join();
    if (Count().connected)
        client_->Publish(onlineTopic_, StatusMessages::Online(false), kEventQos, true);
    client_->Stop();
    client_.reset();
}

void InstrumentPublisher::Offer(const InstrumentSnapshot& snapshot) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        std::vector<InstrumentEvent> changes = events_.Changes(snapshot);
        if (!changes.empty()) {
            const std::string time = StatusMessages::Time(std::chrono::system_clock::now());
            for (InstrumentEvent& change : changes)
                queue_.Push(std::move(change), time);
        }
        latest_ = snapshot;
        latestIsNew_ = true;
        // The sender wakes by itself when a status falls due, and is woken on connection; only an
        // event, or a status for a sender with nothing to wait for, is worth waking it for.
        wake = connected_ && (!changes.empty() || senderIdle_);
    }
    if (wake)
        wake_.notify_one();
}

InstrumentPublisher::Counters InstrumentPublisher::Count() const {
    const std::lock_guard lock(mutex_);
    return {connected_,    statusSent_,      queue_.Acknowledgements(),
            queue_.Size(), queue_.Dropped(), senderRounds_};
}

bool InstrumentPublisher::StatusDue(Clock::time_point now) const {
    return latest_ && latestIsNew_ && (!lastStatus_ || now - *lastStatus_ >= options_.statusPeriod);
}

void InstrumentPublisher::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (connected_) {
            SendOnline(lock);
            SendEvents(lock);
            if (StatusDue(Clock::now()))
                SendStatus(lock);
        }
        if (stopping_)
            break;
        const bool work = connected_ && (onlineDue_ || !queue_.Waiting(MaxInFlight).empty());
        if (work)
            continue;
        ++senderRounds_;
        if (connected_ && latest_ && latestIsNew_ && lastStatus_) {
            wake_.wait_until(lock, *lastStatus_ + options_.statusPeriod);
        } else {
            senderIdle_ = true;
            wake_.wait(lock);
            senderIdle_ = false;
        }
    }
}

void InstrumentPublisher::SendOnline(std::unique_lock<std::mutex>& lock) {
    if (!onlineDue_)
        return;
    onlineDue_ = false;
    lock.unlock();
    client_->Publish(onlineTopic_, StatusMessages::Online(true), kEventQos, true);
    lock.lock();
}

void InstrumentPublisher::SendEvents(std::unique_lock<std::mutex>& lock) {
    const std::vector<EventQueue::Entry> waiting = queue_.Waiting(MaxInFlight);
    if (waiting.empty())
        return;
    const std::uint64_t generation = queue_.Generation();
    const std::uint64_t dropped = queue_.Dropped();
    lock.unlock();
    std::vector<std::pair<std::uint64_t, int>> sent;
    for (const EventQueue::Entry& entry : waiting) {
        int id = 0;
        const std::string payload = StatusMessages::Event(entry, options_.instrument, session_, dropped);
        sent.emplace_back(entry.sequence,
                          client_->Publish(eventTopic_, payload, kEventQos, false, &id) ? id : 0);
    }
    lock.lock();
    for (const auto& [sequence, id] : sent)
        if (id != 0)
            queue_.HandedOut(sequence, id, generation);
    // A refusal means the connection is going; the disconnection hands the rest out again.
    if (std::any_of(sent.begin(), sent.end(), [](const auto& s) { return s.second == 0; }))
        wake_.wait_for(lock, options_.statusPeriod / 4);
}

void InstrumentPublisher::SendStatus(std::unique_lock<std::mutex>& lock) {
    const InstrumentSnapshot snapshot = *latest_;
    latestIsNew_ = false;
    lastStatus_ = Clock::now();
    const std::uint64_t dropped = queue_.Dropped();
    lock.unlock();
    const std::string payload = StatusMessages::Status(
        snapshot, options_.instrument, StatusMessages::Time(std::chrono::system_clock::now()), dropped);
    const bool sent = client_->Publish(statusTopic_, payload, kStatusQos, true);
    lock.lock();
    if (sent)
        ++statusSent_;
}

void InstrumentPublisher::Connected() {
    {
        const std::lock_guard lock(mutex_);
        connected_ = true;
        onlineDue_ = true;
        // The newest status goes out at once to a broker that has just come (back).
        lastStatus_.reset();
        latestIsNew_ = latest_.has_value();
    }
    wake_.notify_all();
}

void InstrumentPublisher::Disconnected() {
    {
        const std::lock_guard lock(mutex_);
        connected_ = false;
        queue_.ConnectionLost();
    }
    wake_.notify_all();
}

void InstrumentPublisher::Acknowledged(int id) {
    {
        const std::lock_guard lock(mutex_);
        queue_.Acknowledged(id);
    }
    wake_.notify_all();
}
