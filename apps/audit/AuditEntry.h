#pragma once
// One save of a method as the trail holds it, one JSON object a line:
//   {"entry":2,"previous":"<sha-256 of line 1>","time":"2026-12-25T06:07:53Z","user":"ana",
//    "before":"<sha-256 of the file before>","after":"<sha-256 of the file saved>",
//    "changes":[{"field":"/pumpInitialCons/flow","old":0.5,"new":0.6}]}
// The first entry chains to the genesis value and names the method file ("method"); "before" is left
// out when there was no file before, "old" or "new" when the field did not exist on that side.
// "reason" is the reason the person saving gave, where the lab asks for one.
// A change of the method file made outside the host is recorded, when the next save notices it, as an
// entry of its own with "outside":true, by the user who saved; "changesKnown":false when the file before
// it could not be rebuilt from the trail, so only the fingerprints say what happened.

#include "apps/audit/FieldChange.h"

#include <optional>
#include <string>
#include <vector>

struct AuditEntry {
    static constexpr const char* genesis = "0000000000000000000000000000000000000000000000000000000000000000";

    long long number = 0;
    std::string previous;
    std::string time;
    std::string user;
    std::optional<std::string> method;
    std::optional<std::string> before;
    std::string after;
    std::vector<FieldChange> changes;
    std::optional<std::string> reason;
    bool outside = false;
    bool changesKnown = true;

    bool operator==(const AuditEntry&) const = default;

    // The entry's line, without its line feed.
    std::string ToLine() const;
    // Nothing, with the reason, unless the line is one well-formed entry.
    static std::optional<AuditEntry> FromLine(const std::string& line, std::string& reason);
};
