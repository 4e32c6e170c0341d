/*
 * Connects a document's saving to its audit trail and tells of changes made outside it. The
 * witness that Attach installs asks for the reason first, then has the writer record the entry,
 * passing along the step that puts the file in place. A refusal at either stage returns FALSE with
 * a text for the person.
 */
#include "apps/orvantis/audit/MethodSaveAudit.h"

#include "apps/audit/AuditHistory.h"
#include "apps/audit/AuditUser.h"

AuditTrailWriter MethodSaveAudit::DefaultWriter() {
    return AuditTrailWriter([] { return std::chrono::system_clock::now(); }, AuditUser::Name());
}

void MethodSaveAudit::Attach(CGenericDoc& document, AuditTrailWriter writer, ReasonAsker askReason) {
    // The witness outlives this call, so it owns the writer and the asker.
    document.SetSaveWitness([writer = std::move(writer), askReason = std::move(askReason)](
                                const CString& path, const std::string& text,
                                const CGenericDoc::PutInPlace& putInPlace, CString& reason) {
        std::string changeReason;
        // Asked before anything is recorded, so a cancelled question leaves neither an entry nor a
        // new file. Without an asker the reason stays empty.
        if (askReason && !askReason(changeReason)) {
            reason = "no reason for the change was given";
            return FALSE;
        }
        std::string why;
        const bool recorded = writer.Record(
            path.GetStdString(), text,
            [&putInPlace](std::string& failure) {
                // Translates between the document's CString and the writer's std::string, so a
                // failed placement reaches the writer with its text.
                CString placed;
                if (putInPlace(placed))
                    return true;
                failure = placed.GetStdString();
                return false;
            },
            why, changeReason);
        if (!recorded)
            reason = CString(why);
        return recorded ? TRUE : FALSE;
    });
}

std::optional<std::string> MethodSaveAudit::OutsideChangeWarning(const std::string& methodPath) {
    AuditTrail::Check check;
    std::string reason;
    // An unreadable trail gives no warning here, because it cannot show what was last saved. The
    // text below takes the last entry, so changedOutside must imply at least one.
    if (AuditHistory::Load(methodPath, check, reason) == AuditHistory::Outcome::Unreadable ||
        !check.changedOutside)
        return std::nullopt;
    return "The method file was changed outside Orvantis after its last recorded save (entry " +
           std::to_string(check.entries.back().number) +
           " of its audit trail). The change will be recorded in the audit trail at the next save.";
}
