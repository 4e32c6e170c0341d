#pragma once
// A real mosquitto for one test: its own configuration in the test's folder, listening on a free
// loopback port, no system service touched. It keeps subscriptions and queued messages over a
// restart on the same port, as a lab broker configured for persistence does. Every wait is bounded.

#include <filesystem>
#include <string>
#include <sys/types.h>

class LocalBroker {
public:
    static constexpr const char* Program = "/usr/sbin/mosquitto";

    explicit LocalBroker(std::filesystem::path folder);
    ~LocalBroker();
    LocalBroker(const LocalBroker&) = delete;
    LocalBroker& operator=(const LocalBroker&) = delete;

    // Starts the broker and waits (at most five seconds) until it takes connections.
    bool Start();
    // Ends it as an operator would (it saves what it keeps first).
    void Stop();
    int Port() const { return port_; }
    const std::string& Log() const { return log_; }

    // A port nothing listens on now.
    static int FreePort();
    static bool Listening(int port);

private:
    std::filesystem::path folder_;
    int port_;
    pid_t pid_ = -1;
    std::string log_;
};

// A socket that takes connections into its backlog and never says a word: a broker that never answers.
class SilentBroker {
public:
    SilentBroker();
    ~SilentBroker();
    SilentBroker(const SilentBroker&) = delete;
    SilentBroker& operator=(const SilentBroker&) = delete;
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};
