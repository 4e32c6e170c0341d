#pragma once
// The host's method documents record every save in the method's audit trail: the document's save
// witness hands each prepared method file to the trail writer, which puts it in place only once its
// entry is written.

#include "apps/audit/AuditTrailWriter.h"
#include "host/framework/CGenericDoc.h"

#include <functional>
#include <optional>
#include <string>

class MethodSaveAudit {
public:
    // The writer with the wall clock and the process's user.
    static AuditTrailWriter DefaultWriter();
    // Asks the person saving for the reason of the change; false when they would not give one. Empty
    // when the lab asks for no reason.
    using ReasonAsker = std::function<bool(std::string& reason)>;

    static void Attach(CGenericDoc& document, AuditTrailWriter writer, ReasonAsker askReason = {});
    // What a person opening the method file is told when it is not the file its trail's last entry
    // saved; nothing when it is, or when it has no trail to tell.
    static std::optional<std::string> OutsideChangeWarning(const std::string& methodPath);
};
