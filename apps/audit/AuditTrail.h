#pragma once
// The trail of a method file ("<method>.audit" beside it) read back and checked. Every line must be a
// well-formed entry numbered in order whose "previous" is the SHA-256 of the line before (the genesis
// value for the first, which names the method file), so an altered, removed or reordered entry breaks
// the chain there. The file fingerprints tie the entries to the method file: each save starts from the
// file the entry before it saved, and the file now on disk is the one the last entry saved, so entries
// cut off the end are noticed as well. An entry whose file never reached the disk (a save that failed
// after its entry was written) is allowed and noted: the next save starts from the file before it.
// The last entry has no successor to chain it, so its new values are checked against the file itself,
// and the trail's end against its anchor outside the trail (AuditAnchor).

#include "apps/audit/AuditAnchor.h"
#include "apps/audit/AuditEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class AuditTrail {
public:
    static constexpr std::size_t maxTrailSize = 64 * 1024 * 1024;
    static constexpr std::size_t maxLineLength = 1024 * 1024;

    struct Problem {
        long long entry = 0; // the first bad entry, 0 when the trail as a whole is at fault
        std::string text;
    };
    struct Check {
        std::vector<AuditEntry> entries; // every line that reads as an entry, in the trail's order
        // The trail itself was damaged: a line that is no entry, out of order, or off the chain.
        std::optional<Problem> damage;
        // The entries miss a change of the method file.
        std::optional<Problem> gap;
        std::vector<std::string> notes;
        // The method file is not the one the last entry saved, nor the one before it: it was changed
        // outside the host since (or the entries after the last were removed).
        bool changedOutside = false;
        std::string lastLineHash = AuditEntry::genesis;
        long long lineCount = 0;

        bool Intact() const { return !damage && !gap; }
        // The first of damage and gap, by entry.
        const Problem* FirstProblem() const;
    };

    static std::string PathFor(const std::string& methodPath) { return methodPath + ".audit"; }

    // `methodName` is the method file's name; `methodText` the method file now, or nothing when there
    // is none.
    static Check Read(const std::string& trailText, const std::string& methodName,
                      const std::optional<std::string>& methodText);
    // Whether the trail ends where its anchor says, when it has one; without one it is noted. An empty
    // trail beside a method file vouches for no save of it.
    static void CheckAnchor(Check& check, const std::optional<AuditAnchor::Head>& anchor, bool methodExists);

private:
    static void CheckLine(Check& check, const std::string& line, long long number,
                          const std::string& methodName);
    static void CheckContinuity(Check& check, const std::optional<std::string>& methodHash);
    static void CheckLastChanges(Check& check, const std::string& methodText);
};
