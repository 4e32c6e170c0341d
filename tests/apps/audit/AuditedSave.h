#pragma once
// A save of a method file as the host's document makes it: the new file prepared beside the old one,
// recorded in the trail, put in place by the trail writer.

#include "apps/audit/AuditTrailWriter.h"
#include "platform/system/AtomicFileWriter.h"

#include <string>

inline bool AuditedSave(const AuditTrailWriter& writer, const std::string& path, const std::string& text,
                        std::string& reason) {
    const std::unique_ptr<AtomicFileWriter::Prepared> prepared =
        AtomicFileWriter::Prepare(path, text, reason);
    return prepared != nullptr &&
           writer.Record(
               path, text, [&](std::string& why) { return prepared->Commit(why); }, reason);
}
