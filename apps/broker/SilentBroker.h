#pragma once
// A loopback socket that takes connections into its backlog and never says a word: a broker that
// never answers, for the tests and benchmarks that show it holds nothing up.

class SilentBroker {
public:
    SilentBroker();
    ~SilentBroker();
    SilentBroker(const SilentBroker&) = delete;
    SilentBroker& operator=(const SilentBroker&) = delete;
    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};
