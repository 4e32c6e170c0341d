/*
 * Installs a save witness on a document, so that a save passes through an audit trail writer. The
 * witness owns its writer, hands it the path and text, and lends it the document's own
 * put-in-place step as a callback. The writer's verdict then becomes the document's result.
 */
#include "apps/orvantis/audit/MethodSaveAudit.h"

#include "apps/audit/AuditUser.h"

AuditTrailWriter MethodSaveAudit::DefaultWriter() {
    return AuditTrailWriter([] { return std::chrono::system_clock::now(); }, AuditUser::Name());
}

void MethodSaveAudit::Attach(CGenericDoc& document, AuditTrailWriter writer) {
    document.SetSaveWitness([writer = std::move(writer)](const CString& path, const std::string& text,
                                                         const CGenericDoc::PutInPlace& putInPlace,
                                                         CString& reason) {
        // Two strings are bridged here: a placement failure travels from CString to the writer's
        // text, and the writer's own reason goes back into `reason`, which is left untouched on
        // success.
        std::string why;
        const bool recorded = writer.Record(
            path.GetStdString(), text,
            [&putInPlace](std::string& failure) {
                CString placed;
                if (putInPlace(placed))
                    return true;
                failure = placed.GetStdString();
                return false;
            },
            why);
        if (!recorded)
            reason = CString(why);
        return recorded ? TRUE : FALSE;
    });
}
