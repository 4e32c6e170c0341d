#include "apps/audit/AuditReplay.h"

#include "apps/audit/Sha256.h"

#include <algorithm>
#include <exception>

namespace {

// A method file is a few levels deep; a trail naming deeper fields is not rebuilt, so that no hostile
// path builds a file too deep to write out.
constexpr std::ptrdiff_t kDeepestField = 16;

bool TooDeep(const AuditEntry& entry) {
    return std::ranges::any_of(entry.changes, [](const FieldChange& change) {
        return std::ranges::count(change.path, '/') > kDeepestField;
    });
}

} // namespace

std::optional<std::string> AuditReplay::LastSaved(const std::vector<AuditEntry>& entries) {
    if (entries.empty() || entries.front().before || std::ranges::any_of(entries, TooDeep))
        return std::nullopt;
    Json file;
    try {
        for (const AuditEntry& entry : entries)
            Apply(file, entry);
    } catch (const std::exception&) { // a change that does not fit the file, or a row number that is none
        return std::nullopt;
    }
    // A file that is no JSON is held as one text.
    const std::vector<std::string> layouts = file.is_string() ? std::vector{file.get<std::string>()}
                                                              : std::vector{file.dump(2) + "\n", file.dump()};
    for (const std::string& text : layouts)
        if (Sha256::Hex(text) == entries.back().after)
            return text;
    return std::nullopt;
}

void AuditReplay::Apply(Json& file, const AuditEntry& entry) {
    for (const FieldChange& change : entry.changes)
        if (change.after)
            file[Json::json_pointer(change.path)] = *change.after;
    // Rows go from the end, the last first, so that each keeps its number until it goes.
    for (auto change = entry.changes.rbegin(); change != entry.changes.rend(); ++change)
        if (!change->after)
            Remove(file, Json::json_pointer(change->path));
}

void AuditReplay::Remove(Json& file, const Json::json_pointer& field) {
    if (field.empty()) {
        file = Json();
        return;
    }
    Json::json_pointer parent = field.parent_pointer();
    Json& holder = file.at(parent);
    if (holder.is_array())
        holder.erase(std::stoul(field.back()));
    else
        holder.erase(field.back());
    // A row whose fields all went is gone itself.
    while (!parent.empty() && file.at(parent).empty() && file.at(parent.parent_pointer()).is_array()) {
        const Json::json_pointer row = parent;
        parent = row.parent_pointer();
        file.at(parent).erase(std::stoul(row.back()));
    }
}
