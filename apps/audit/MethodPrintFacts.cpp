/*
 * Builds the two footer lines of a printed method. Lines reads and hashes the method file, and
 * Version compares that hash with the last entry of the audit trail to say which save the file is.
 */
#include "apps/audit/MethodPrintFacts.h"

#include "apps/audit/AuditHistory.h"
#include "apps/audit/AuditTrailWriter.h"
#include "apps/audit/ExistingFile.h"
#include "apps/audit/Sha256.h"

std::string MethodPrintFacts::Version(const std::string& methodPath, const std::string& fileHash) {
    AuditTrail::Check check;
    std::string reason;
    const AuditHistory::Outcome outcome = AuditHistory::Load(methodPath, check, reason);
    // Must come first, as the last entry is read below and an empty list has none.
    if (outcome == AuditHistory::Outcome::Unreadable || check.entries.empty())
        return "not in an audit trail";
    // An entry number is given only when the hashes agree; otherwise it would name a version with
    // other contents.
    if (check.entries.back().after != fileHash)
        return "not the file the audit trail's last entry saved";
    const std::string entry = "audit trail entry " + std::to_string(check.entries.back().number);
    return outcome == AuditHistory::Outcome::Intact ? entry : entry + " (the trail is broken)";
}

std::vector<std::string> MethodPrintFacts::Lines(const std::string& methodPath, bool modified,
                                                 const std::string& time, const std::string& user) {
    std::optional<std::string> file;
    std::string reason;
    if (!methodPath.empty() && !ExistingFile::Read(methodPath, AuditTrailWriter::maxMethodSize, file, reason))
        file.reset();
    const std::string hash = file ? Sha256::Hex(*file) : "";
    std::string version = file ? Version(methodPath, hash) : "not saved";
    // The hash below is still that of the file on disk, not of the edited document.
    if (file && modified)
        version += ", with changes not saved";
    return {"Printed " + time + " by " + user + ". Method version: " + version + ".",
            "Method file SHA-256: " + (file ? hash : std::string("(none)"))};
}
