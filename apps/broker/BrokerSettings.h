#pragma once
// Where the lab's broker is and how to prove who we are: address and port, TLS with a CA file that
// checks the broker's certificate, a user name and password. The password is never written into any
// text this class gives (Describe) and is read from a file only its owner may read.

#include <optional>
#include <string>

struct BrokerSettings {
    static constexpr int DefaultPort = 1883;
    static constexpr std::size_t MaxAddressLength = 253;

    std::string address;
    int port = DefaultPort;
    // Empty: no TLS.
    std::string caFile;
    std::string user;
    std::string password;

    // False with `reason` when a value is out of range: no address, a port outside 1 to 65535, a
    // password without a user, a CA file that is not a readable regular file.
    bool Check(std::string& reason) const;
    // "host:port, TLS, user NAME" for logs; the password is never shown.
    std::string Describe() const;
};
