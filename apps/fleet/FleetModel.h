#pragma once
// Every instrument heard under the prefix, one row each: its state lamp, run time, pressure, last
// fault, and whether it has gone stale: no live status for `staleAfter` (a retained copy the broker
// keeps is no sign of life), or its online mark says it left. An event told twice (at-least-once
// delivery) counts once. The time is given by the caller, so the model runs on any clock.

#include "apps/fleet/FleetMessage.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FleetModel {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t MaxInstruments = 500;
    // Events remembered per instrument to recognise a repeat.
    static constexpr std::size_t RememberedEvents = 512;

    enum class Lamp { Unknown, Ready, Running, NotReady, Fault };

    struct Row {
        std::string instrument;
        Lamp lamp = Lamp::Unknown;
        std::optional<double> runMinutes;
        std::optional<double> pressurePsi;
        std::string lastFault;
        std::string statusText;
        bool stale = true;
    };

    FleetModel(std::string prefix, std::chrono::milliseconds staleAfter);

    // False (counted in Refused) for a message of no instrument or one that does not read.
    bool Take(std::string_view topic, std::string_view payload, bool retained, Clock::time_point now);
    // Sorted by instrument name.
    std::vector<Row> Rows(Clock::time_point now) const;
    std::uint64_t Refused() const { return m_refused; }
    const std::string& LastRefusal() const { return m_lastRefusal; }
    // Every distinct event taken, in arrival order: "instrument event text".
    const std::vector<std::string>& EventLog() const { return m_eventLog; }

    static const char* LampName(Lamp lamp);

private:
    struct Instrument {
        std::optional<FleetStatus> status;
        std::optional<Clock::time_point> lastLive;
        std::optional<bool> online;
        std::string lastFault;
        std::set<std::pair<std::string, std::uint64_t>> seen;
        std::deque<std::pair<std::string, std::uint64_t>> seenOrder;
    };

    void Apply(Instrument& instrument, const std::string& name, const FleetStatus& status, bool retained,
               Clock::time_point now);
    void Apply(Instrument& instrument, const std::string& name, const FleetEvent& event);
    static Lamp LampOf(const FleetStatus& status);
    bool Refuse(std::string reason);

    std::string m_prefix;
    std::chrono::milliseconds m_staleAfter;
    std::map<std::string, Instrument> m_instruments;
    std::uint64_t m_refused = 0;
    std::string m_lastRefusal;
    std::vector<std::string> m_eventLog;
};
