/*
 * Loads a method's trail with the outcome of its checks and puts both into words. Load gathers the
 * trail, the method file and the anchor, and leaves the judging to AuditTrail. The other functions
 * only format the resulting entries and Check and touch no file, so they can be called repeatedly
 * on one loaded result.
 */
#include "apps/audit/AuditHistory.h"

#include "apps/audit/AuditAnchor.h"
#include "apps/audit/AuditTrailWriter.h"
#include "apps/audit/ExistingFile.h"
#include "apps/audit/MethodFieldText.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr const char* noTrail = "there is no audit trail beside the method file";

} // namespace

// `check` is assigned only after every read has succeeded; on Unreadable it keeps what the caller
// had in it, and only `reason` counts.
AuditHistory::Outcome AuditHistory::Load(const std::string& methodPath, AuditTrail::Check& check,
                                         std::string& reason) {
    const std::string trailPath = AuditTrail::PathFor(methodPath);
    // Saves refuse a trail that is a link; what they cannot add to is no trail to vouch for.
    struct stat info {};
    // lstat looks at the link itself where stat would follow it. When it fails, the reads below
    // settle whether there is a trail.
    if (::lstat(trailPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        reason = "the audit trail '" + trailPath + "' is a symbolic link, which saves do not accept";
        return Outcome::Unreadable;
    }
    std::optional<std::string> trail;
    std::optional<std::string> method;
    if (!ExistingFile::Read(trailPath, AuditTrail::maxTrailSize, trail, reason) ||
        !ExistingFile::Read(methodPath, AuditTrailWriter::maxMethodSize, method, reason))
        return Outcome::Unreadable;
    // With just one of the two missing the check goes on and ends as Broken, not Unreadable.
    if (!trail && !method) {
        reason = "neither '" + methodPath + "' nor its audit trail '" + trailPath + "' exists";
        return Outcome::Unreadable;
    }
    std::optional<AuditAnchor::Head> anchor;
    if (!AuditAnchor::Read(methodPath, anchor, reason))
        return Outcome::Unreadable;
    check =
        AuditTrail::Read(trail.value_or(""), std::filesystem::path(methodPath).filename().string(), method);
    // A missing trail was read as empty text. The anchor is not consulted for it, as an anchor of
    // 5 entries would report entry 1 as missing and hide the plainer fact that there is no trail.
    if (!trail)
        check.gap = AuditTrail::Problem{0, noTrail};
    else
        AuditTrail::CheckAnchor(check, anchor, method.has_value());
    return check.Intact() ? Outcome::Intact : Outcome::Broken;
}

std::string AuditHistory::Who(const AuditEntry& entry) {
    return entry.outside ? "outside the host, found by " + entry.user : entry.user;
}

std::string AuditHistory::NoChanges(const AuditEntry& entry) {
    return entry.changesKnown ? "no changes"
                              : "the fields changed are not known: the trail cannot rebuild the file";
}

// A text value keeps its JSON quotes, so a field holding the words (none) shows as "(none)" in
// quotes and differs from an absent one.
std::string AuditHistory::ValueText(const std::optional<nlohmann::ordered_json>& value) {
    return value ? value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : "(none)";
}

std::string AuditHistory::Verdict(const AuditTrail::Check& check) {
    const AuditTrail::Problem* problem = check.FirstProblem();
    if (problem == nullptr)
        return "The trail is intact: " + std::to_string(check.entries.size()) +
               (check.entries.size() == 1 ? " entry." : " entries.");
    // Entry 0 stands for the trail as a whole, so no number is named.
    if (problem->entry == 0)
        return "The trail is broken: " + problem->text + ".";
    return "The trail is broken at entry " + std::to_string(problem->entry) + ": " + problem->text + ".";
}

std::string AuditHistory::Text(const std::string& methodPath, const AuditTrail::Check& check) {
    std::string text = "Audit trail of " + methodPath + "\n";
    for (const AuditEntry& entry : check.entries) {
        // The number is the one the line claims, not its position, and lines that could not be
        // read as entries do not appear, so a damaged trail can show jumps here.
        text += "\nEntry " + std::to_string(entry.number) + "  " + entry.time + "  " + Who(entry) + "\n";
        if (entry.reason)
            text += "  Reason: " + *entry.reason + "\n";
        if (entry.changes.empty())
            text += "  " + NoChanges(entry) + "\n";
        for (const FieldChange& change : entry.changes)
            text += "  " + MethodFieldText::Place(change.path) + ": " +
                    MethodFieldText::Value(change.path, change.before) + " -> " +
                    MethodFieldText::Value(change.path, change.after) + "\n";
    }
    text += "\n";
    for (const std::string& note : check.notes)
        text += "Note: " + note + ".\n";
    return text + Verdict(check) + "\n";
}
