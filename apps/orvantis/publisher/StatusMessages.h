#pragma once
// The JSON texts the publisher sends (the message format of docs/mqtt-messages.md, format 1): the
// retained status of an instrument, one event, and the retained online mark. Texts that are not
// valid UTF-8 have the bad bytes replaced, so a message is always valid JSON.

#include "apps/orvantis/publisher/EventQueue.h"
#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

class StatusMessages {
public:
    static constexpr int Format = 1;

    static std::string Status(const InstrumentSnapshot& snapshot, std::string_view instrument,
                              std::string_view time, std::uint64_t eventsDropped);
    static std::string Event(const EventQueue::Entry& entry, std::string_view instrument,
                             std::string_view session, std::uint64_t eventsDropped);
    static std::string Online(bool online);
    // UTC, to the millisecond: "2026-12-25T06:00:00.123Z".
    static std::string Time(std::chrono::system_clock::time_point when);
};
