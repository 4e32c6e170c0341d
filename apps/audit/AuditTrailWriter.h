#pragma once
// Records a save of a method file in its trail, in this order, with the trail locked throughout:
// the new file already written beside the old one (prepared, not yet in place), the trail checked,
// the entry appended and synced, and only then the new file put in place. A trail that cannot be
// written, or that is damaged, refuses the save and the old method file stays. Should the file then not
// go into place, the entry is taken back; were that to fail too, the reader notes the entry as a save
// that did not reach the file. A method file changed outside the host since the last entry is recorded
// first, in an entry of its own, and the save after it.

#include "apps/audit/AuditAnchor.h"
#include "apps/audit/AuditTrail.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AuditTrailWriter {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using PutInPlace = std::function<bool(std::string& reason)>;

    static constexpr std::size_t maxMethodSize = 16 * 1024 * 1024;

    AuditTrailWriter(Clock clock, std::string user);

    // False, with the reason, when the save was refused or failed; the method file is then as it was.
    // `changeReason` is what the person saving gave as the reason, recorded unless it is empty.
    bool Record(const std::string& methodPath, const std::string& text, const PutInPlace& putInPlace,
                std::string& reason, const std::string& changeReason = {}) const;

    // Who saves, and the time now, as entries record them.
    const std::string& User() const { return m_user; }
    std::string Now() const { return UtcTime(m_clock()); }

    // "2026-12-25T06:07:53Z"
    static std::string UtcTime(std::chrono::system_clock::time_point time);

private:
    struct Written {
        std::string lines;
        AuditAnchor::Head head;
    };
    // The entries numbered and chained after the trail's last, stamped with the time and the user.
    std::optional<Written> Chained(std::vector<AuditEntry>& entries, const AuditTrail::Check& check,
                                   const std::string& time, const std::string& methodName,
                                   const std::string& trailPath, std::string& reason) const;

    Clock m_clock;
    std::string m_user;
};
