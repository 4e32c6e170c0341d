#pragma once
// A mosquitto of one's own, for the scripted session and the tests: its configuration in a folder of
// the caller's, listening on a free loopback port only, no system service touched. It keeps
// subscriptions and queued messages over a restart on the same port, as a lab broker configured for
// persistence does. Every wait is bounded. Started by root, it runs as mosquitto's own user where that
// user can reach the folder (which it is then given), so the broker does not run as root.

#include "apps/broker/ChildProcess.h"

#include <filesystem>
#include <string>

class PrivateBroker {
public:
    static constexpr const char* Program = "/usr/sbin/mosquitto";

    // `access` are mosquitto settings for the listener (TLS files, a password file, ...); without,
    // anyone on the loopback may connect.
    explicit PrivateBroker(std::filesystem::path folder, const std::string& access = {});
    ~PrivateBroker();
    PrivateBroker(const PrivateBroker&) = delete;
    PrivateBroker& operator=(const PrivateBroker&) = delete;

    // Starts the broker and waits (at most five seconds) until it takes connections.
    bool Start();
    // Ends it as an operator would (it saves what it keeps first).
    void Stop();
    int Port() const { return m_port; }
    const std::string& Log() const { return m_log; }

    // A port nothing listens on now.
    static int FreePort();
    // A socket bound to a free loopback port (given in `port`), or -1.
    static int BindLoopback(int& port);
    static bool Listening(int port);

private:
    std::filesystem::path m_folder;
    int m_port;
    ChildProcess m_process;
    std::string m_log;
};
