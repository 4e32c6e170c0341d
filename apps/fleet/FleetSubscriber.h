#pragma once
// Listens to every instrument under the prefix. Messages arrive on the broker client's network
// thread and wait in a bounded inbox (the oldest dropped when a flood fills it) until the view's
// thread takes them, so the view never waits on the network and the network never on the view.

#include "apps/broker/BrokerClient.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FleetSubscriber {
public:
    static constexpr std::size_t InboxLimit = 10000;

    struct Message {
        std::string topic;
        std::string payload;
        bool retained = false;
    };

    // With a `durableName`, the broker keeps what comes while the view is away and hands it over
    // when it is back; without, the view sees what comes while it listens, and the retained status.
    FleetSubscriber(BrokerSettings broker, std::string prefix, std::string durableName = {});
    bool Start(std::string& error);
    void Stop();

    std::vector<Message> Take();
    bool EverConnected() const;

private:
    std::string m_pattern;
    std::unique_ptr<BrokerClient> m_client;
    mutable std::mutex m_mutex;
    std::deque<Message> m_inbox;
    bool m_everConnected = false;
};
