#include "apps/broker/BrokerClient.h"

#include <chrono>
#include <mosquitto.h>

namespace {

constexpr unsigned kReconnectFirstSeconds = 1;
constexpr unsigned kReconnectLastSeconds = 2;

void InitialiseLibraryOnce() {
    static const int once = mosquitto_lib_init();
    (void)once;
}

} // namespace

BrokerClient::BrokerClient(BrokerSettings settings, std::string clientId, Callbacks callbacks,
                           std::optional<LastWill> will, Session session)
    : settings_(std::move(settings))
    , clientId_(std::move(clientId))
    , callbacks_(std::move(callbacks))
    , will_(std::move(will))
    , session_(session) {}

BrokerClient::~BrokerClient() {
    Stop();
    if (handle_ != nullptr)
        mosquitto_destroy(handle_);
}

bool BrokerClient::Start(std::string& error) {
    if (started_)
        return true;
    if (!settings_.Check(error))
        return false;
    InitialiseLibraryOnce();
    handle_ = mosquitto_new(clientId_.c_str(), session_ == Session::Clean, this);
    if (handle_ == nullptr) {
        error = "the broker client could not be made";
        return false;
    }
    if (!Configure(error))
        return false;
    if (mosquitto_loop_start(handle_) != MOSQ_ERR_SUCCESS) {
        error = "the broker client's network thread did not start";
        return false;
    }
    started_ = true;
    // A refused or unreachable broker is tried again by the network thread.
    mosquitto_connect_async(handle_, settings_.address.c_str(), settings_.port, KeepAliveSeconds);
    return true;
}

bool BrokerClient::Configure(std::string& error) {
    mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_reconnect_delay_set(handle_, kReconnectFirstSeconds, kReconnectLastSeconds, false);
    mosquitto_connect_callback_set(handle_, &BrokerClient::OnConnect);
    mosquitto_disconnect_callback_set(handle_, &BrokerClient::OnDisconnect);
    mosquitto_publish_callback_set(handle_, &BrokerClient::OnPublish);
    mosquitto_message_callback_set(handle_, &BrokerClient::OnMessage);
    if (!settings_.caFile.empty() && mosquitto_tls_set(handle_, settings_.caFile.c_str(), nullptr, nullptr,
                                                       nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
        error = "the broker's CA file " + settings_.caFile + " was refused";
        return false;
    }
    if (!settings_.user.empty() &&
        mosquitto_username_pw_set(handle_, settings_.user.c_str(),
                                  settings_.password.empty() ? nullptr : settings_.password.c_str()) !=
            MOSQ_ERR_SUCCESS) {
        error = "the broker user name was refused";
        return false;
    }
    if (will_ && mosquitto_will_set(handle_, will_->topic.c_str(), static_cast<int>(will_->payload.size()),
                                    will_->payload.data(), 1, true) != MOSQ_ERR_SUCCESS) {
        error = "the broker's last-will message was refused";
        return false;
    }
    return true;
}

void BrokerClient::Stop() {
    if (!started_.exchange(false))
        return;
    std::unique_lock lock(mutex_);
    const bool wasConnected = connected_;
    lock.unlock();
    mosquitto_disconnect(handle_);
    lock.lock();
    const bool parted =
        wasConnected && changed_.wait_for(lock, std::chrono::seconds(1), [this] { return !connected_; });
    lock.unlock();
    // A broker that never answered (or is away) leaves the thread waiting on it: end it instead.
    mosquitto_loop_stop(handle_, !parted);
}

bool BrokerClient::Publish(const std::string& topic, std::string_view payload, int qos, bool retain,
                           int* id) {
    if (!started_)
        return false;
    return mosquitto_publish(handle_, id, topic.c_str(), static_cast<int>(payload.size()), payload.data(),
                             qos, retain) == MOSQ_ERR_SUCCESS;
}

bool BrokerClient::Subscribe(const std::string& pattern, int qos) {
    return started_ && mosquitto_subscribe(handle_, nullptr, pattern.c_str(), qos) == MOSQ_ERR_SUCCESS;
}

void BrokerClient::OnConnect(mosquitto*, void* self, int result) {
    auto& client = *static_cast<BrokerClient*>(self);
    if (result != 0)
        return;
    {
        const std::lock_guard lock(client.mutex_);
        client.connected_ = true;
    }
    if (client.callbacks_.connected)
        client.callbacks_.connected();
}

void BrokerClient::OnDisconnect(mosquitto*, void* self, int) {
    auto& client = *static_cast<BrokerClient*>(self);
    {
        const std::lock_guard lock(client.mutex_);
        client.connected_ = false;
    }
    client.changed_.notify_all();
    if (client.callbacks_.disconnected)
        client.callbacks_.disconnected();
}

void BrokerClient::OnPublish(mosquitto*, void* self, int id) {
    auto& client = *static_cast<BrokerClient*>(self);
    if (client.callbacks_.published)
        client.callbacks_.published(id);
}

void BrokerClient::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto& client = *static_cast<BrokerClient*>(self);
    if (!client.callbacks_.message || message == nullptr || message->topic == nullptr ||
        message->payloadlen < 0 || static_cast<std::size_t>(message->payloadlen) > MaxIncomingPayload)
        return;
    const std::string_view payload(static_cast<const char*>(message->payload),
                                   static_cast<std::size_t>(message->payloadlen));
    client.callbacks_.message(message->topic, payload, message->retain);
}
