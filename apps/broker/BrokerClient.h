#pragma once
// One connection to the broker over libmosquitto. The library's own network thread (started by
// Start) does every read and write, connects again after a loss (within a couple of seconds) and
// calls the callbacks; the calls here only hand work to it, so a broker that is away or silent never
// holds up the caller. Callbacks run on that thread.

#include "apps/broker/BrokerSettings.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct mosquitto;
struct mosquitto_message;

class BrokerClient {
public:
    static constexpr int KeepAliveSeconds = 5;
    // A message larger than this is refused before it is read any further.
    static constexpr std::size_t MaxIncomingPayload = 64 * 1024;

    struct Callbacks {
        std::function<void()> connected;
        std::function<void()> disconnected;
        // A QoS 1 message with this id reached the broker.
        std::function<void(int id)> published;
        std::function<void(std::string_view topic, std::string_view payload, bool retained)> message;
    };
    struct LastWill {
        std::string topic;
        std::string payload;
    };

    // A durable client keeps its subscriptions and the messages for them at the broker while it is
    // away (the broker's persistence keeps them over a restart).
    enum class Session { Clean, Durable };

    BrokerClient(BrokerSettings settings, std::string clientId, Callbacks callbacks,
                 std::optional<LastWill> will = std::nullopt, Session session = Session::Clean);
    ~BrokerClient();
    BrokerClient(const BrokerClient&) = delete;
    BrokerClient& operator=(const BrokerClient&) = delete;

    // Starts the network thread and the first connection attempt; false with `error` when the
    // settings are refused. A broker that is not there yet is no error: it is tried again.
    bool Start(std::string& error);
    // Disconnects and ends the network thread; waits at most a second for a silent broker.
    void Stop();

    // Hands a message to the network thread; false when the library refuses it. `id` (may be null)
    // gets the id its acknowledgement will carry.
    bool Publish(const std::string& topic, std::string_view payload, int qos, bool retain, int* id = nullptr);
    bool Subscribe(const std::string& pattern, int qos);

private:
    static void OnConnect(mosquitto*, void* self, int result);
    static void OnDisconnect(mosquitto*, void* self, int result);
    static void OnPublish(mosquitto*, void* self, int id);
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message);
    bool Configure(std::string& error);

    BrokerSettings m_settings;
    std::string m_clientId;
    Callbacks m_callbacks;
    std::optional<LastWill> m_will;
    Session m_session;
    mosquitto* m_handle = nullptr;
    // Read by the callbacks on the network thread as well.
    std::atomic<bool> m_started{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_connected = false;
};
