#pragma once
// The host's method documents record every save in the method's audit trail: the document's save
// witness hands each prepared method file to the trail writer, which puts it in place only once its
// entry is written.

#include "apps/audit/AuditTrailWriter.h"
#include "host/framework/CGenericDoc.h"

class MethodSaveAudit {
public:
    // The writer with the wall clock and the process's user.
    static AuditTrailWriter DefaultWriter();
    static void Attach(CGenericDoc& document, AuditTrailWriter writer);
};
