#pragma once
// A method's trail as a person reads it: each entry's time, user and changes, and whether the trail
// is intact, naming the first bad entry.

#include "apps/audit/AuditTrail.h"

#include <optional>
#include <string>

class AuditHistory {
public:
    enum class Outcome { Intact, Broken, Unreadable };

    // Reads the trail beside the method file and checks it against that file. A method without a trail
    // is not intact; Unreadable, with the reason, when the files cannot be read at all.
    static Outcome Load(const std::string& methodPath, AuditTrail::Check& check, std::string& reason);

    static std::string Text(const std::string& methodPath, const AuditTrail::Check& check);
    // "The trail is intact: ..." or "The trail is broken at entry 3: ..."
    static std::string Verdict(const AuditTrail::Check& check);
    // Who made the entry's change: the user who saved, or for a change made outside the host, who found it.
    static std::string Who(const AuditEntry& entry);
    // What stands for an entry without changes.
    static std::string NoChanges(const AuditEntry& entry);
    // A field's value as the trail holds it, "(none)" when the field did not exist.
    static std::string ValueText(const std::optional<nlohmann::ordered_json>& value);
};
