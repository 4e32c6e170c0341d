// Audit trails as they may be found beside a method file: the check reads whatever is there without
// failing, and every line it reads as an entry is written back to a line that reads as the same entry.

#include "apps/audit/AuditEntry.h"
#include "apps/audit/AuditReplay.h"
#include "apps/audit/AuditTrail.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const AuditTrail::Check check = AuditTrail::Read(text, "Gradient.corvanmirel", text);
    AuditReplay::LastSaved(check.entries);
    if (check.lineCount < static_cast<long long>(check.entries.size()))
        std::abort();
    for (const AuditEntry& entry : check.entries) {
        std::string reason;
        const std::optional<AuditEntry> reread = AuditEntry::FromLine(entry.ToLine(), reason);
        if (!reread || *reread != entry)
            std::abort();
    }
    return 0;
}
