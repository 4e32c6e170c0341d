/*
 * Checks a trail against itself, the method file and the anchor, gathering the findings in one
 * Check. Read cuts the text into lines and CheckLine follows the hash chain through them; only an
 * unbroken chain goes on to CheckContinuity, which compares file fingerprints, and
 * CheckLastChanges, which compares values. CheckAnchor is a separate step for the caller to run on
 * the same Check after Read, because it needs the line count and last hash left there. Damage
 * means the trail itself is wrong, a gap that it misses a change of the file.
 */
#include "apps/audit/AuditTrail.h"

#include "apps/audit/MethodChanges.h"
#include "apps/audit/Sha256.h"

namespace {

std::string Entry(long long number) {
    return "entry " + std::to_string(number);
}

} // namespace

// With damage at entry 5 and a gap at entry 3 the gap is returned; on equal numbers the damage
// wins. The pointer leads into this Check and must not outlive it.
const AuditTrail::Problem* AuditTrail::Check::FirstProblem() const {
    if (damage && gap)
        return gap->entry < damage->entry ? &*gap : &*damage;
    return damage ? &*damage : gap ? &*gap : nullptr;
}

AuditTrail::Check AuditTrail::Read(const std::string& trailText, const std::string& methodName,
                                   const std::optional<std::string>& methodText) {
    Check check;
    std::size_t start = 0;
    while (start < trailText.size()) {
        const std::size_t end = trailText.find('\n', start);
        const long long number = ++check.lineCount;
        // Each complete entry ends in a line feed, so text after the last one is an unfinished
        // write. It counts as a line but is neither hashed nor parsed.
        if (end == std::string::npos) {
            if (!check.damage)
                check.damage = Problem{number, Entry(number) + " is cut short: the trail ends inside it"};
            break;
        }
        CheckLine(check, trailText.substr(start, end - start), number, methodName);
        start = end + 1;
    }
    // Fingerprints taken from a broken chain prove nothing about the file, so the later checks are
    // skipped.
    if (check.damage)
        return check;
    const std::optional<std::string> methodHash =
        methodText ? std::optional(Sha256::Hex(*methodText)) : std::nullopt;
    CheckContinuity(check, methodHash);
    // An absent method file has no hash and equals no entry's "after", so methodText is known to
    // hold a value when it is dereferenced.
    if (!check.entries.empty() && methodHash == check.entries.back().after)
        CheckLastChanges(check, *methodText);
    return check;
}

void AuditTrail::CheckLine(Check& check, const std::string& line, long long number,
                           const std::string& methodName) {
    const std::string previousHash = check.lastLineHash;
    // Updated before any return below, so that the next line is compared with the bytes that
    // really stand before it, even when those are no valid entry.
    check.lastLineHash = Sha256::Hex(line);
    if (line.size() > maxLineLength) {
        if (!check.damage)
            check.damage = Problem{number, Entry(number) + " is longer than " +
                                               std::to_string(maxLineLength) + " bytes"};
        return;
    }
    std::string reason;
    std::optional<AuditEntry> entry = AuditEntry::FromLine(line, reason);
    if (!entry) {
        // Only the first damage is kept. Later lines are still read, so that their entries can be
        // shown.
        if (!check.damage)
            check.damage = Problem{number, Entry(number) + " is not a valid entry: " + reason};
        return;
    }
    if (!check.damage) {
        if (entry->number != number)
            check.damage =
                Problem{number, Entry(number) + " is missing or out of order: " + Entry(entry->number) +
                                    " stands in its place"};
        else if (entry->previous != previousHash)
            check.damage = Problem{number - 1 > 0 ? number - 1 : number,
                                   number == 1 ? "entry 1 does not begin the trail"
                                               : Entry(number - 1) + " was altered: " + Entry(number) +
                                                     " does not chain to it"};
        else if (number == 1 && entry->method != methodName)
            check.damage = Problem{1, "entry 1 names the method file \"" + entry->method.value_or("") +
                                          "\", not \"" + methodName + "\""};
        else if (number > 1 && entry->method)
            check.damage = Problem{number, Entry(number) + " names a method file; only the first entry does"};
    }
    // An entry off the chain or out of order is kept too; the damage beside it tells that the list
    // is not to be relied on.
    check.entries.push_back(std::move(*entry));
}

// Follows the fingerprints from save to save. If entry 1 saved A, entry 2 went from A to B and
// entry 3 starts from A again, then B never reached the disk: entry 2 is noted and the walk goes
// on. If entry 3 starts from some C, that is a gap.
void AuditTrail::CheckContinuity(Check& check, const std::optional<std::string>& methodHash) {
    // The file as the saves so far left it, and as it was before the last of them.
    std::optional<std::string> saved;
    std::optional<std::string> beforeLast;
    bool first = true;
    const auto noteIncomplete = [&check](long long number) {
        check.notes.push_back(Entry(number) + " records a save that did not reach the method file");
    };
    for (const AuditEntry& entry : check.entries) {
        if (entry.outside)
            check.notes.push_back(Entry(entry.number) +
                                  " records a change of the method file made outside the host, found at the "
                                  "save after it");
        // The first entry may start from any file, since a trail can begin beside a method that
        // already existed.
        if (!first && entry.before != saved) {
            if (entry.before == beforeLast)
                noteIncomplete(entry.number - 1);
            else {
                check.gap = Problem{entry.number, "the method file was changed outside the trail before " +
                                                      Entry(entry.number)};
                // The walk ends at the first gap, so later entries add no notes.
                return;
            }
        }
        first = false;
        beforeLast = entry.before;
        saved = entry.after;
    }
    // An empty trail passes here without a finding; CheckAnchor judges it.
    if (check.entries.empty() || methodHash == saved)
        return;
    const long long last = check.entries.back().number;
    // The hash must exist before it is compared: when a sole first entry has no "before" and the
    // file is gone, both sides are empty and would match, hiding a missing file.
    if (methodHash && methodHash == beforeLast)
        noteIncomplete(last);
    else if (!methodHash)
        check.gap = Problem{0, "the method file is missing"};
    else {
        // Set only with at least one entry and a method file present; the writer relies on both
        // when it records the outside change.
        check.changedOutside = true;
        check.gap = Problem{last, "the method file is not the one " + Entry(last) +
                                      " saved: it was changed outside the trail, or entries after " +
                                      Entry(last) + " were removed"};
    }
}

// Runs only when the file has the last entry's fingerprint, and finds a last entry whose hashes
// were kept while its list of changes was edited.
void AuditTrail::CheckLastChanges(Check& check, const std::string& methodText) {
    const nlohmann::ordered_json method = MethodChanges::Parsed(methodText);
    const AuditEntry& last = check.entries.back();
    const auto holds = [&method](const FieldChange& change) {
        try {
            // The constructor throws on a path that is neither empty nor begins with a slash; the
            // catch below turns that into a mismatch.
            const nlohmann::ordered_json::json_pointer field(change.path);
            // A field missing from the file is right only if the entry recorded no new value for
            // it.
            if (!method.contains(field))
                return !change.after;
            return change.after && method.at(field) == *change.after;
        } catch (const nlohmann::ordered_json::exception&) {
            return false; // not a path into the file at all
        }
    };
    for (const FieldChange& change : last.changes) {
        if (!holds(change)) {
            check.damage =
                Problem{last.number, Entry(last.number) +
                                         " was altered: the method file does not hold its new value of " +
                                         (change.path.empty() ? std::string("/") : change.path)};
            return;
        }
    }
}

void AuditTrail::CheckAnchor(Check& check, const std::optional<AuditAnchor::Head>& anchor,
                             bool methodExists) {
    // The first finding stands; a count or hash from a damaged trail would only overwrite it.
    if (check.damage)
        return;
    const long long lines = check.lineCount;
    if (!anchor) {
        // Without an anchor, an empty trail is a gap only beside an existing method file; with
        // neither, this is simply a method not yet saved. A trail with lines gets a note and can
        // still be intact.
        if (lines == 0 && methodExists)
            check.gap = Problem{0, "the audit trail is empty, but the method file exists: a save always "
                                   "leaves an entry, so the trail was emptied"};
        else if (lines > 0)
            check.notes.push_back("the trail has no anchor outside it (it was written before anchors were "
                                  "kept, or the method file was moved): an altered last entry, entries "
                                  "cut from its end or a rewritten chain would not show");
        return;
    }
    // An anchor of 5 entries over a trail of 3 reports entry 4 as missing. An anchor value that
    // could not be parsed carries -1 entries, which every line count exceeds, so it ends as damage
    // too.
    if (lines < anchor->entries)
        check.damage = Problem{lines + 1, Entry(lines + 1) + " is missing: the trail's anchor says it has " +
                                              std::to_string(anchor->entries) + " entries, the trail " +
                                              std::to_string(lines)};
    else if (lines > anchor->entries)
        check.damage = Problem{anchor->entries + 1, Entry(anchor->entries + 1) +
                                                        " was added outside the host: the trail's anchor "
                                                        "says it has " +
                                                        std::to_string(anchor->entries) + " entries"};
    else if (check.lastLineHash != anchor->lastLineHash)
        check.damage = Problem{lines, Entry(lines) + " is not the one the trail's anchor records: it was "
                                                     "altered, or the trail rewritten"};
}
