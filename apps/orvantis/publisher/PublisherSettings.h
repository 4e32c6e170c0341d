#pragma once
// The publisher's settings in the host's settings file, section [Broker]:
//
//   Address = broker.lab.example   ; no address: no publisher
//   Port = 1883
//   TopicPrefix = corvan/lab       ; the default
//   Instrument = LC-3              ; default: this machine's name
//   CaFile = /etc/ssl/lab-ca.pem   ; TLS, the broker's certificate checked against this CA
//   User = lc3
//   Password = ...                 ; only in a settings file of mode 0600
//   PasswordFile = /path/secret    ; or here, a file of mode 0600, on its first line
//
// A password is never shown: a refusal names the file and the setting, not the value.

#include "apps/orvantis/publisher/InstrumentPublisher.h"

#include <string>

class PublisherSettings {
public:
    static constexpr const char* Section = "Broker";
    static constexpr const char* DefaultPrefix = "corvan/lab";

    enum class Outcome { Off, On, Refused };
    struct Loaded {
        Outcome outcome = Outcome::Off;
        InstrumentPublisher::Options options;
        std::string reason; // for Refused
    };

    // From the settings file at `path` (HostSettingsFile::Path() in the host).
    static Loaded Load(const std::string& path);

private:
    static bool ReadPassword(const std::string& path, const class IniFile& file, BrokerSettings& broker,
                             std::string& reason);
    static std::string MachineName();
};
