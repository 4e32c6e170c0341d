/*
 * Check stops at the first value that fails and gives its reason, cheap tests first and the file
 * system last; Describe builds the log text.
 */
#include "apps/broker/BrokerSettings.h"

#include <sys/stat.h>
#include <unistd.h>

bool BrokerSettings::Check(std::string& reason) const {
    if (address.empty() || address.size() > MaxAddressLength ||
        address.find_first_of(" \t\r\n/") != std::string::npos) {
        reason = "the broker address is missing or not a host name";
        return false;
    }
    if (port < 1 || port > 65535) {
        reason = "the broker port " + std::to_string(port) + " is not between 1 and 65535";
        return false;
    }
    if (!password.empty() && user.empty()) {
        reason = "a broker password needs a user name";
        return false;
    }
    if (!caFile.empty()) {
        // stat follows links, so a link to a regular file is accepted here.
        struct stat info {};
        if (::stat(caFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            ::access(caFile.c_str(), R_OK) != 0) {
            reason = "the broker's CA file " + caFile + " is not a readable file";
            return false;
        }
    }
    return true;
}

std::string BrokerSettings::Describe() const {
    // For example "broker:8883, TLS, user lab"; parts that are not set are left out.
    std::string text = address + ":" + std::to_string(port);
    if (!caFile.empty())
        text += ", TLS";
    if (!user.empty())
        text += ", user " + user;
    return text;
}
