#pragma once
// The method file as the trail's entries left it, rebuilt from their changes, so that a change made
// outside the host can be told field by field. Only a trail whose first entry made the file can be
// replayed, and the rebuilt file is given only when it has the very fingerprint the last entry saved
// (written as the host writes method files, or compact): nothing guessed is ever offered as the file.

#include "apps/audit/AuditEntry.h"

#include <optional>
#include <string>
#include <vector>

class AuditReplay {
public:
    static std::optional<std::string> LastSaved(const std::vector<AuditEntry>& entries);

private:
    using Json = nlohmann::ordered_json;
    // Throw when a change does not fit the file.
    static void Apply(Json& file, const AuditEntry& entry);
    static void Remove(Json& file, const Json::json_pointer& field);
};
