/*
 * Wraps one libmosquitto handle. Start checks the settings, makes and configures the handle, then
 * starts the network thread and asks for the first connection. From then on the static On
 * functions run on that thread, find their object through the pointer given to mosquitto_new and
 * pass events to the caller's callbacks. m_connected is shared between that thread and Stop under
 * m_mutex, and m_changed wakes Stop once the disconnection is seen. Publish and Subscribe return
 * false unless m_started is set.
 */
#include "apps/broker/BrokerClient.h"

#include <chrono>
#include <mosquitto.h>

namespace {

// Without exponential growth the delay rises by the first value up to the last: 1 s, 2 s, then 2 s
// for each further attempt.
constexpr unsigned kReconnectFirstSeconds = 1;
constexpr unsigned kReconnectLastSeconds = 2;

// mosquitto_lib_init must run before other library calls. The static local makes it run once per
// process, even when several clients start at the same time on different threads.
void InitialiseLibraryOnce() {
    static const int once = mosquitto_lib_init();
    (void)once;
}

} // namespace

BrokerClient::BrokerClient(BrokerSettings settings, std::string clientId, Callbacks callbacks,
                           std::optional<LastWill> will, Session session)
    : m_settings(std::move(settings))
    , m_clientId(std::move(clientId))
    , m_callbacks(std::move(callbacks))
    , m_will(std::move(will))
    , m_session(session) {}

BrokerClient::~BrokerClient() {
    // The network thread has to be gone before the handle is destroyed, because it uses both the
    // handle and this object. A Start that failed halfway leaves a handle with m_started false, so
    // the handle is tested on its own.
    Stop();
    if (m_handle != nullptr)
        mosquitto_destroy(m_handle);
}

bool BrokerClient::Start(std::string& error) {
    if (m_started)
        return true;
    if (!m_settings.Check(error))
        return false;
    InitialiseLibraryOnce();
    // `this` comes back as `self` in each callback, so the object must stay at its address while
    // the thread runs.
    m_handle = mosquitto_new(m_clientId.c_str(), m_session == Session::Clean, this);
    if (m_handle == nullptr) {
        error = "the broker client could not be made";
        return false;
    }
    // TLS, credentials and the last will count only when set before the connection is made.
    if (!Configure(error))
        return false;
    if (mosquitto_loop_start(m_handle) != MOSQ_ERR_SUCCESS) {
        error = "the broker client's network thread did not start";
        return false;
    }
    // Set before the connection is asked for, so a connected callback that publishes or subscribes
    // at once is not turned away.
    m_started = true;
    // A refused or unreachable broker is tried again by the network thread.
    mosquitto_connect_async(m_handle, m_settings.address.c_str(), m_settings.port, KeepAliveSeconds);
    return true;
}

bool BrokerClient::Configure(std::string& error) {
    mosquitto_int_option(m_handle, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_reconnect_delay_set(m_handle, kReconnectFirstSeconds, kReconnectLastSeconds, false);
    mosquitto_connect_callback_set(m_handle, &BrokerClient::OnConnect);
    mosquitto_disconnect_callback_set(m_handle, &BrokerClient::OnDisconnect);
    mosquitto_publish_callback_set(m_handle, &BrokerClient::OnPublish);
    mosquitto_message_callback_set(m_handle, &BrokerClient::OnMessage);
    // Only the CA file is given: the broker proves itself by certificate, while the client
    // presents none of its own.
    if (!m_settings.caFile.empty() && mosquitto_tls_set(m_handle, m_settings.caFile.c_str(), nullptr, nullptr,
                                                        nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
        error = "the broker's CA file " + m_settings.caFile + " was refused";
        return false;
    }
    // A null password sends the user name alone, which differs from sending an empty password.
    if (!m_settings.user.empty() &&
        mosquitto_username_pw_set(m_handle, m_settings.user.c_str(),
                                  m_settings.password.empty() ? nullptr : m_settings.password.c_str()) !=
            MOSQ_ERR_SUCCESS) {
        error = "the broker user name was refused";
        return false;
    }
    // QoS 1 and retained, so later subscribers see it too. The broker sends it when the connection
    // is lost, not after the orderly disconnect in Stop.
    if (m_will &&
        mosquitto_will_set(m_handle, m_will->topic.c_str(), static_cast<int>(m_will->payload.size()),
                           m_will->payload.data(), 1, true) != MOSQ_ERR_SUCCESS) {
        error = "the broker's last-will message was refused";
        return false;
    }
    return true;
}

void BrokerClient::Stop() {
    // The exchange lets one caller through; a second Stop, such as the destructor's after an
    // explicit one, does nothing.
    if (!m_started.exchange(false))
        return;
    std::unique_lock lock(m_mutex);
    const bool wasConnected = m_connected;
    // OnDisconnect takes the same mutex, so it is not held while the library is called.
    lock.unlock();
    mosquitto_disconnect(m_handle);
    lock.lock();
    // Without a connection the wait is skipped and parted is false at once. The predicate is
    // tested before sleeping, so a disconnection that came in before this line is not missed.
    const bool parted =
        wasConnected && m_changed.wait_for(lock, std::chrono::seconds(1), [this] { return !m_connected; });
    lock.unlock();
    // A broker that never answered (or is away) leaves the thread waiting on it: end it instead.
    mosquitto_loop_stop(m_handle, !parted);
}

// True means that the library accepted the message, not that the broker has it; the published
// callback reports that later, with the same id.
bool BrokerClient::Publish(const std::string& topic, std::string_view payload, int qos, bool retain,
                           int* id) {
    if (!m_started)
        return false;
    return mosquitto_publish(m_handle, id, topic.c_str(), static_cast<int>(payload.size()), payload.data(),
                             qos, retain) == MOSQ_ERR_SUCCESS;
}

bool BrokerClient::Subscribe(const std::string& pattern, int qos) {
    return m_started && mosquitto_subscribe(m_handle, nullptr, pattern.c_str(), qos) == MOSQ_ERR_SUCCESS;
}

// Runs after each successful reconnection as well. A clean session has lost its subscriptions by
// then, so the connected callback is the place to subscribe.
void BrokerClient::OnConnect(mosquitto*, void* self, int result) {
    auto& client = *static_cast<BrokerClient*>(self);
    if (result != 0)
        return;
    {
        // The lock ends before the callback, so the caller's code does not run with m_mutex held.
        const std::lock_guard lock(client.m_mutex);
        client.m_connected = true;
    }
    if (client.m_callbacks.connected)
        client.m_callbacks.connected();
}

void BrokerClient::OnDisconnect(mosquitto*, void* self, int) {
    auto& client = *static_cast<BrokerClient*>(self);
    {
        const std::lock_guard lock(client.m_mutex);
        client.m_connected = false;
    }
    // Wakes a Stop that is waiting; a connection lost by itself comes through here too.
    client.m_changed.notify_all();
    if (client.m_callbacks.disconnected)
        client.m_callbacks.disconnected();
}

void BrokerClient::OnPublish(mosquitto*, void* self, int id) {
    auto& client = *static_cast<BrokerClient*>(self);
    if (client.m_callbacks.published)
        client.m_callbacks.published(id);
}

void BrokerClient::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto& client = *static_cast<BrokerClient*>(self);
    // A payload of exactly 65536 bytes still passes and 65537 is dropped. The sign is tested
    // before the cast, which would turn a negative length into a huge one.
    if (!client.m_callbacks.message || message == nullptr || message->topic == nullptr ||
        message->payloadlen < 0 || static_cast<std::size_t>(message->payloadlen) > MaxIncomingPayload)
        return;
    // The view points into the library's message, which is freed after the callback returns: a
    // receiver that keeps the payload must copy it.
    const std::string_view payload(static_cast<const char*>(message->payload),
                                   static_cast<std::size_t>(message->payloadlen));
    client.m_callbacks.message(message->topic, payload, message->retain);
}
