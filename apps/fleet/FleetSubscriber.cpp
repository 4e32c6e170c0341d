/*
 * Joins the broker client to a view that polls. The client's callbacks write the inbox and the
 * connected flag, Take and EverConnected read them, and m_mutex guards both. Nothing is asked of
 * the broker until Start; the subscription follows from the connected callback.
 */
#include "apps/fleet/FleetSubscriber.h"

#include "apps/broker/TopicNames.h"

#include <unistd.h>

FleetSubscriber::FleetSubscriber(BrokerSettings broker, std::string prefix, std::string durableName)
    : m_pattern(TopicNames::Everything(prefix)) {
    BrokerClient::Callbacks callbacks;
    // Subscribed again on every connection: the broker forgets a clean session.
    callbacks.connected = [this] {
        {
            const std::lock_guard lock(m_mutex);
            m_everConnected = true;
        }
        // The lock is already released here, so the mutex is not held during a call into the
        // client.
        m_client->Subscribe(m_pattern, 1);
    };
    callbacks.message = [this](std::string_view topic, std::string_view payload, bool retained) {
        const std::lock_guard lock(m_mutex);
        if (m_inbox.size() >= InboxLimit)
            m_inbox.pop_front();
        m_inbox.push_back({std::string(topic), std::string(payload), retained});
    };
    // A kept session is found again by its client name, which must therefore be the same on every
    // start. Otherwise the process id keeps views on one machine apart.
    const bool durable = !durableName.empty();
    m_client = std::make_unique<BrokerClient>(
        std::move(broker),
        durable ? "corvan-fleet-" + durableName : "corvan-fleet-" + std::to_string(::getpid()),
        std::move(callbacks), std::nullopt,
        durable ? BrokerClient::Session::Durable : BrokerClient::Session::Clean);
}

bool FleetSubscriber::Start(std::string& error) {
    return m_client->Start(error);
}

void FleetSubscriber::Stop() {
    m_client->Stop();
}

std::vector<FleetSubscriber::Message> FleetSubscriber::Take() {
    const std::lock_guard lock(m_mutex);
    std::vector<Message> taken(std::make_move_iterator(m_inbox.begin()),
                               std::make_move_iterator(m_inbox.end()));
    // Moving the messages out leaves emptied elements behind, so the inbox still has to be
    // cleared.
    m_inbox.clear();
    return taken;
}

bool FleetSubscriber::EverConnected() const {
    const std::lock_guard lock(m_mutex);
    return m_everConnected;
}
