#include "apps/fleet/FleetSubscriber.h"

#include "apps/broker/TopicNames.h"

#include <unistd.h>

FleetSubscriber::FleetSubscriber(BrokerSettings broker, std::string prefix, std::string durableName)
    : pattern_(TopicNames::Everything(prefix)) {
    BrokerClient::Callbacks callbacks;
    // Subscribed again on every connection: the broker forgets a clean session.
    callbacks.connected = [this] {
        {
            const std::lock_guard lock(mutex_);
            everConnected_ = true;
        }
        client_->Subscribe(pattern_, 1);
    };
    callbacks.message = [this](std::string_view topic, std::string_view payload, bool retained) {
        const std::lock_guard lock(mutex_);
        if (inbox_.size() >= InboxLimit)
            inbox_.pop_front();
        inbox_.push_back({std::string(topic), std::string(payload), retained});
    };
    const bool durable = !durableName.empty();
    client_ = std::make_unique<BrokerClient>(
        std::move(broker),
        durable ? "corvan-fleet-" + durableName : "corvan-fleet-" + std::to_string(::getpid()),
        std::move(callbacks), std::nullopt,
        durable ? BrokerClient::Session::Durable : BrokerClient::Session::Clean);
}

bool FleetSubscriber::Start(std::string& error) {
    return client_->Start(error);
}

void FleetSubscriber::Stop() {
    client_->Stop();
}

std::vector<FleetSubscriber::Message> FleetSubscriber::Take() {
    const std::lock_guard lock(mutex_);
    std::vector<Message> taken(std::make_move_iterator(inbox_.begin()),
                               std::make_move_iterator(inbox_.end()));
    inbox_.clear();
    return taken;
}

bool FleetSubscriber::EverConnected() const {
    const std::lock_guard lock(mutex_);
    return everConnected_;
}
