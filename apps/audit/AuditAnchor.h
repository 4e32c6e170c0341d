#pragma once
// Where a method's trail ends, kept apart from the trail: the number of its entries and the SHA-256 of
// its last line, per method file, in the user's registry (one SQLite file, mode 0600, written in a
// transaction). A trail cut short, its last entry altered or its whole chain rewritten with recomputed
// hashes no longer ends where its anchor says. It guards the trail file, not the registry: whoever may
// write the user's registry as well can move the anchor with the trail.

#include <optional>
#include <string>

class AuditAnchor {
public:
    static constexpr const char* Key = "Software\\Orvantis\\Audit Anchors";

    struct Head {
        long long entries = 0;
        std::string lastLineHash;

        bool operator==(const Head&) const = default;
    };

    // False, with the reason, when the registry cannot be read; `head` is empty when the method file has
    // no anchor (a trail written before anchors were kept, or a method file moved since).
    static bool Read(const std::string& methodPath, std::optional<Head>& head, std::string& reason);
    // Nothing removes the anchor. False, with the reason, when the registry cannot be written.
    static bool Write(const std::string& methodPath, const std::optional<Head>& head, std::string& reason);

private:
    // The method file's absolute path, hashed: a path is no registry key name.
    static std::string KeyFor(const std::string& methodPath);
};
