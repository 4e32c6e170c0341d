#pragma once
// A loopback socket that takes connections into its backlog and never says a word: a broker that
// never answers, for the tests and benchmarks that show it holds nothing up.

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
