#pragma once
// The messages the fleet view reads (format 1 of docs/mqtt-messages.md), taken apart with every
// value checked: a payload that is too large, not JSON, not an object, of another format, or with a
// field of the wrong type or out of range is refused with a reason, never half taken.

#include "apps/broker/TopicNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct FleetStatus {
    int errorState = 0;
    std::string errorText;
    int notReadyState = 0;
    std::string notReadyText;
    bool inRun = false;
    std::optional<double> runMinutes;
    std::optional<double> pressurePsi;
    std::string statusText;
};

struct FleetEvent {
    std::string session;
    std::uint64_t sequence = 0;
    std::string event;
    std::string text;
    std::string time;
};

struct FleetOnline {
    bool online = false;
};

class FleetMessage {
public:
    static constexpr std::size_t MaxPayload = 64 * 1024;
    static constexpr std::size_t MaxText = 511;
    static constexpr double MaxMagnitude = 1.0e9;

    using Parsed = std::variant<FleetStatus, FleetEvent, FleetOnline>;
    static std::optional<Parsed> Parse(TopicNames::Kind kind, std::string_view payload, std::string& reason);
};
