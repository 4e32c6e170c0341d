/*
 * Saves a method file together with its entry in the trail. Record locks and checks the trail,
 * appends the new lines and syncs them, moves the anchor, and only then lets the caller's
 * putInPlace put the file there. That order means a file in place already has its entry, while a
 * stop just before the last step leaves an entry without its file. A step that fails takes the
 * trail back to its earlier length, or removes it if this save created it. All of it runs under
 * the one lock taken in OpenTrail.
 */
#include "apps/audit/AuditTrailWriter.h"

#include "apps/audit/AuditAnchor.h"
#include "apps/audit/AuditReplay.h"
#include "apps/audit/AuditTrail.h"
#include "apps/audit/ExistingFile.h"
#include "apps/audit/MethodChanges.h"
#include "apps/audit/Sha256.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/RegularFileReader.h"
#include "platform/system/SystemError.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// pwrite may take only part of the text, so the rest is sent again from where it stopped. The
// explicit offset keeps the write independent of the file position, which reading the trail may
// have moved.
bool WriteAllAt(int fd, const std::string& text, off_t offset) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written =
            ::pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure, since retrying it could loop forever.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Syncing a new file does not make its name in the folder durable; that takes a sync of the folder
// itself. A bare file name has no parent path and means the current folder.
void SyncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        ::fsync(fd.Get());
}

// The trail, opened for appending and locked against another save; never a link or anything but a
// regular file, and never a file that nobody may write (root included).
FileDescriptor OpenTrail(const std::string& path, bool& created, std::string& reason) {
    struct stat info {};
    // lstat does not follow links, so a dangling link counts as existing, and O_NOFOLLOW then
    // keeps it from being opened.
    created = ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
    // The mode bits are tested because root could open the file for writing in spite of them.
    if (!created && S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0) {
        reason = "'" + path + "' is read-only";
        return FileDescriptor();
    }
    FileDescriptor fd = RegularFileReader::Open(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600, reason);
    if (!fd.IsOpen())
        return fd;
    // Taken before the trail is read, so no other save can append between reading its end and
    // writing after it. A second save fails at once instead of waiting.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        reason = errno == EWOULDBLOCK ? "'" + path + "' is in use by another save"
                                      : SystemError("cannot lock", path);
        return FileDescriptor();
    }
    return fd;
}

// Leaves the trail as the failed save found it: without the entry, and not there at all when the save
// made it.
void Withdraw(int trail, off_t end, bool created, const std::string& path) {
    // If the trail held 900 bytes and this save added 300, it is cut back to 900; `end` must
    // therefore be the size read under the lock.
    if (created)
        ::unlink(path.c_str());
    else if (::ftruncate(trail, end) == 0)
        ::fsync(trail);
}

// What the last entry saved and the file found instead, as an entry of its own, with the fields that
// differ when the trail can rebuild the file it saved.
AuditEntry OutsideChange(const std::vector<AuditEntry>& entries, const std::string& found) {
    // Needs at least one entry. The number, chain hash, time and user are left for Chained to fill
    // in.
    AuditEntry entry;
    entry.outside = true;
    entry.before = entries.back().after;
    entry.after = Sha256::Hex(found);
    const std::optional<std::string> saved = AuditReplay::LastSaved(entries);
    // Without a rebuilt file the list of changes stays empty, and this flag keeps that from
    // reading as "nothing changed".
    entry.changesKnown = saved.has_value();
    if (saved)
        entry.changes = MethodChanges::Between(&*saved, found);
    return entry;
}

} // namespace

std::optional<AuditTrailWriter::Written>
AuditTrailWriter::Chained(std::vector<AuditEntry>& entries, const AuditTrail::Check& check,
                          const std::string& time, const std::string& methodName,
                          const std::string& trailPath, std::string& reason) const {
    Written written{"", {check.lineCount, check.lastLineHash}};
    for (AuditEntry& entry : entries) {
        entry.number = ++written.head.entries;
        entry.previous = written.head.lastLineHash;
        entry.time = time;
        entry.user = m_user;
        if (entry.number == 1)
            entry.method = methodName;
        const std::string line = entry.ToLine();
        // CheckLine treats a longer line as damage, so writing one would block the next save.
        if (line.size() > AuditTrail::maxLineLength) {
            reason = "the changes are too many for one entry of the audit trail '" + trailPath + "'";
            return std::nullopt;
        }
        // Hashed without the line feed, just as AuditTrail::Read cuts the lines.
        written.head.lastLineHash = Sha256::Hex(line);
        written.lines += line + "\n";
    }
    return written;
}

AuditTrailWriter::AuditTrailWriter(Clock clock, std::string user)
    : m_clock(std::move(clock))
    , m_user(std::move(user)) {}

std::string AuditTrailWriter::UtcTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    char text[32] = {};
    // The fallback has the shape FromLine demands, so an entry with an unconvertible time can
    // still be read back.
    if (::gmtime_r(&seconds, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0)
        return "0000-00-00T00:00:00Z";
    return text;
}

bool AuditTrailWriter::Record(const std::string& methodPath, const std::string& text,
                              const PutInPlace& putInPlace, std::string& reason,
                              const std::string& changeReason) const {
    const std::string trailPath = AuditTrail::PathFor(methodPath);
    bool created = false;
    const FileDescriptor trail = OpenTrail(trailPath, created, reason);
    if (!trail.IsOpen())
        return false;
    std::string trailText;
    std::optional<std::string> old;
    if (!RegularFileReader::ReadOpen(trail.Get(), trailPath, AuditTrail::maxTrailSize, trailText, reason) ||
        !ExistingFile::Read(methodPath, maxMethodSize, old, reason)) {
        // Nothing has been written yet, so a trail that was there before needs no cutting back;
        // only a newly made one has to go.
        if (created)
            ::unlink(trailPath.c_str());
        return false;
    }
    const auto end = static_cast<off_t>(trailText.size());
    const std::string methodName = fs::path(methodPath).filename().string();
    const std::optional<std::string> oldHash = old ? std::optional(Sha256::Hex(*old)) : std::nullopt;
    std::optional<AuditAnchor::Head> anchor;
    if (!AuditAnchor::Read(methodPath, anchor, reason)) {
        Withdraw(trail.Get(), end, created, trailPath);
        return false;
    }
    AuditTrail::Check check = AuditTrail::Read(trailText, methodName, old);
    AuditTrail::CheckAnchor(check, anchor, old.has_value());
    // Only damage stops the save. A gap does not: a file changed outside gets an entry of its own
    // first, and the chain continues.
    if (check.damage) {
        reason = "the audit trail '" + trailPath + "' is damaged (" + check.damage->text + ")";
        Withdraw(trail.Get(), end, created, trailPath);
        return false;
    }

    std::vector<AuditEntry> entries;
    if (check.changedOutside)
        entries.push_back(OutsideChange(check.entries, *old));
    AuditEntry save;
    // The hash of the file actually on disk. After an outside change it equals that entry's
    // "after", so the two entries join up.
    save.before = oldHash;
    save.after = Sha256::Hex(text);
    save.changes = MethodChanges::Between(old ? &*old : nullptr, text);
    if (!changeReason.empty())
        save.reason = changeReason;
    entries.push_back(std::move(save));
    const std::optional<Written> written = Chained(entries, check, Now(), methodName, trailPath, reason);
    if (!written) {
        Withdraw(trail.Get(), end, created, trailPath);
        return false;
    }

    // An outside entry and the save go out in one append, and both are synced before the anchor
    // may point at them.
    if (!WriteAllAt(trail.Get(), written->lines, end) || ::fsync(trail.Get()) != 0) {
        reason = SystemError("cannot write the audit trail", trailPath);
        Withdraw(trail.Get(), end, created, trailPath);
        return false;
    }
    if (created)
        SyncFolderOf(trailPath);
    // The anchor moves before the file does: a file in place is always vouched for by its trail's end.
    if (!AuditAnchor::Write(methodPath, written->head, reason)) {
        Withdraw(trail.Get(), end, created, trailPath);
        return false;
    }
    if (!putInPlace(reason)) {
        // The save did not happen, so neither did its entry.
        Withdraw(trail.Get(), end, created, trailPath);
        // The anchor returns to what was read at the start, or is deleted if there was none. Its
        // own error goes to `ignored`, so `reason` still says why the file could not be put in
        // place.
        std::string ignored;
        AuditAnchor::Write(methodPath, anchor, ignored);
        return false;
    }
    return true;
}
