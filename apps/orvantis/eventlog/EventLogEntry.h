#pragma once
// One line of the host's event log: when it happened (milliseconds since 1970, UTC), what kind of
// event it was ("Fault", "Run aborted", ...) and its text.

#include <cstdint>
#include <string>

struct EventLogEntry {
    std::int64_t time = 0;
    std::string kind;
    std::string text;

    bool operator==(const EventLogEntry&) const = default;
};
