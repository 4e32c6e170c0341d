// Saves recorded in the trail and read back, a trail that was tampered with, and trails that cannot be
// written or that are hostile.

#include "apps/audit/AuditTrail.h"

#include "apps/audit/AuditHistory.h"
#include "apps/audit/AuditReplay.h"
#include "apps/audit/AuditTrailWriter.h"
#include "apps/audit/AuditUser.h"
#include "apps/audit/MethodChanges.h"
#include "apps/audit/Sha256.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "tests/apps/audit/AuditedSave.h"
#include "tests/apps/audit/InstalledRegistry.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// 2026-12-25T06:07:53Z, and a minute later at each save.
constexpr seconds firstSave{1798178873};

// Reads the bytes unchanged, since hashes are taken over them. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the contents and closes the file before returning. It writes through a link, so a test
// that wants a plain file in a link's place must remove the link first.
void Spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Newlines are dropped, and a last line without one still counts: "a\nb" and "a\nb\n" both give
// two lines. Index 0 holds entry 1.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Undoes Lines for a text whose last line ends in a newline. An empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Builds a compact method file with three fields and one more for each row. Method(0.5, 2) has
// flow 0.5 and the rows {"time":0} and {"time":5}, so adding a row changes one field and leaves
// the others alone.
std::string Method(double flow, int rows) {
    std::string table;
    for (int row = 0; row < rows; ++row)
        table += std::string(row ? "," : "") + R"({"time":)" + std::to_string(row * 5) + "}";
    std::ostringstream text;
    text << R"({"format":"m","pump":{"flow":)" << flow << R"(,"column":"C18"},"gradient":[)" << table << "]}";
    return text.str();
}

// Save and Load work on one method file and its trail, and both leave their message in reason.
// Tests tamper with the files in between through Slurp and Spit.
class AuditTrailTest : public ::testing::Test {
protected:
    // The clock moves on a minute each time it is read: the first reading gives 06:07:53, the
    // second 06:08:53. It counts in the fixture and not in the writer, so the time goes on
    // although every save has a new writer. The lambda holds this, so a writer must not outlive
    // the fixture.
    AuditTrailWriter Writer(const std::string& user = "ana") {
        return AuditTrailWriter([this] { return system_clock::time_point(firstSave + minutes(saves++)); },
                                user);
    }
    // Returns the result without asserting it, because many tests expect a refusal. The reason is
    // cleared first, so a message found afterwards comes from this save.
    bool Save(const std::string& text, const std::string& user = "ana") {
        reason.clear();
        return AuditedSave(Writer(user), method, text, reason);
    }
    // Four saves: made, flow changed, saved unchanged, a row added.
    void SaveFourTimes() {
        // These give entries 1 to 4, with entry 2 by ben and the others by ana, and leave
        // Method(0.6, 2) as the method file. The tampering tests count on these numbers and
        // values.
        ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
        ASSERT_TRUE(Save(Method(0.6, 1), "ben")) << reason;
        ASSERT_TRUE(Save(Method(0.6, 1))) << reason;
        ASSERT_TRUE(Save(Method(0.6, 2))) << reason;
    }
    AuditHistory::Outcome Load(AuditTrail::Check& check) {
        reason.clear();
        return AuditHistory::Load(method, check, reason);
    }
    // The trail as read, checked to be broken first at `entry` for the reason that includes `says`.
    AuditTrail::Check ExpectBrokenAt(long long entry, const std::string& says) {
        // ASSERT macros need a function that returns nothing, so this one uses EXPECT and guards
        // the pointer itself before reading from it.
        AuditTrail::Check check;
        EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
        const AuditTrail::Problem* problem = check.FirstProblem();
        EXPECT_NE(problem, nullptr);
        if (problem != nullptr) {
            EXPECT_EQ(problem->entry, entry) << problem->text;
            EXPECT_NE(problem->text.find(says), std::string::npos) << problem->text;
        }
        return check;
    }

    InstalledRegistry registry{std::make_unique<MemoryRegistryBackend>()};
    TemporaryFolder folder;
    // The path of the trail is derived from that of the method, and that from the folder, so these
    // members must stay in this order.
    std::string method = folder.File("Gradient.corvanmirel");
    std::string trail = AuditTrail::PathFor(method);
    std::string reason;
    // Counts the readings of the clock and not the saves that succeeded.
    int saves = 0;
};

// The trail's lines with one entry changed and every "previous" after it recomputed, as whoever knows
// the format can do.
std::string Rechained(std::vector<std::string> lines, std::size_t index,
                      const std::function<void(AuditEntry&)>& change) {
    // Entries before index stay byte for byte as they were, so the chain is picked up from the
    // hash of the line just before it, or from genesis when the first entry is the one changed.
    std::string previous = index == 0 ? AuditEntry::genesis : Sha256::Hex(lines[index - 1]);
    for (std::size_t i = index; i < lines.size(); ++i) {
        std::string why;
        std::optional<AuditEntry> entry = AuditEntry::FromLine(lines[i], why);
        EXPECT_TRUE(entry) << why;
        // Only the entry at index is changed. Those after it are written again because their
        // previous has to follow: with four lines, index 3 rewrites one line and index 0 all four.
        if (i == index)
            change(*entry);
        entry->previous = previous;
        lines[i] = entry->ToLine();
        // The hash covers the new line without its newline, the same form the chain uses, so the
        // result passes every check of the chain itself.
        previous = Sha256::Hex(lines[i]);
    }
    return Joined(lines);
}

TEST_F(AuditTrailTest, EverySaveIsReadBackWithItsUserTimeAndChanges) {
    SaveFourTimes();
    EXPECT_EQ(Slurp(method), Method(0.6, 2));
    AuditTrail::Check check;
    ASSERT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    ASSERT_EQ(check.entries.size(), 4u);
    EXPECT_TRUE(check.notes.empty());

    const AuditEntry& made = check.entries[0];
    EXPECT_EQ(made.previous, AuditEntry::genesis);
    EXPECT_EQ(made.method, "Gradient.corvanmirel");
    EXPECT_FALSE(made.before) << "there was no file before";
    // The fingerprint is the hash of the whole file text, so even a change in spacing would alter
    // it.
    EXPECT_EQ(made.after, Sha256::Hex(Method(0.5, 1)));
    EXPECT_EQ(made.time, "2026-12-25T06:07:53Z");
    // The four are format, flow, column and the time of the single row.
    EXPECT_EQ(made.changes.size(), 4u) << "every field of a new file is new";

    const AuditEntry& flow = check.entries[1];
    EXPECT_EQ(flow.user, "ben");
    EXPECT_EQ(flow.time, "2026-12-25T06:08:53Z");
    // Only the first entry names the method file here; the second leaves the name out.
    EXPECT_FALSE(flow.method);
    // Besides the hash of the previous line, entries are tied by the file itself: what one save
    // left is what the next one found.
    EXPECT_EQ(flow.before, made.after);
    ASSERT_EQ(flow.changes.size(), 1u);
    EXPECT_EQ(flow.changes[0], (FieldChange{"/pump/flow", 0.5, 0.6}));
    EXPECT_EQ(flow.previous, Sha256::Hex(Lines(Slurp(trail))[0]));

    EXPECT_TRUE(check.entries[2].changes.empty()) << "a save without changes is recorded too";
    ASSERT_EQ(check.entries[3].changes.size(), 1u);
    // Rows count from 0 in a field's path, so the second row is /gradient/1 and its time is 1 * 5
    // = 5. A field that was not there before has no old value.
    EXPECT_EQ(check.entries[3].changes[0], (FieldChange{"/gradient/1/time", std::nullopt, 5}));

    const std::string text = AuditHistory::Text(method, check);
    EXPECT_NE(text.find("Entry 2  2026-12-25T06:08:53Z  ben\n  /pump/flow: 0.5 -> 0.6\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Entry 3  2026-12-25T06:09:53Z  ana\n  no changes\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/gradient/1/time: (none) -> 5"), std::string::npos) << text;
    EXPECT_NE(text.find("The trail is intact: 4 entries."), std::string::npos) << text;
}

TEST_F(AuditTrailTest, ATamperedRemovedReorderedOrCutTrailIsBrokenAtTheEntryNamed) {
    SaveFourTimes();
    const std::vector<std::string> lines = Lines(Slurp(trail));
    const std::string whole = Slurp(trail);
    // The index counts from 0 and entries from 1, so altered(1, ...) changes entry 2. Only the
    // first match in that line is replaced, and a text that is not found fails the test.
    auto altered = [&](int index, const std::string& from, const std::string& to) {
        std::vector<std::string> changed = lines;
        const std::size_t at = changed[index].find(from);
        EXPECT_NE(at, std::string::npos) << from;
        changed[index].replace(at, from.size(), to);
        return Joined(changed);
    };
    auto without = [&](int index) {
        std::vector<std::string> changed = lines;
        changed.erase(changed.begin() + index);
        return Joined(changed);
    };
    // An altered entry in the middle is given away by the one after it. The last entry has none
    // after it, so its new value is compared with the method file, which holds 5 and not 6.
    // Cutting 20 bytes takes the final newline and part of entry 4. With entry 4 gone altogether,
    // the file no longer matches the fingerprint of entry 3.
    const struct {
        const char* what;
        std::string trailText;
        long long badEntry;
        const char* says;
    } cases[] = {
        {"a value altered", altered(1, "0.6", "0.7"), 2, "entry 2 was altered: entry 3 does not chain to it"},
        {"a user altered", altered(2, "\"ana\"", "\"eve\""), 3, "entry 3 was altered"},
        {"the last entry's new value altered", altered(3, "\"new\":5", "\"new\":6"), 4,
         "entry 4 was altered: the method file does not hold its new value of /gradient/1/time"},
        {"an entry removed", without(1), 2,
         "entry 2 is missing or out of order: entry 3 stands in its place"},
        {"the first entry removed", without(0), 1, "entry 1 is missing or out of order"},
        {"two entries swapped", Joined({lines[0], lines[2], lines[1], lines[3]}), 2,
         "entry 2 is missing or out of order"},
        {"cut inside the last entry", whole.substr(0, whole.size() - 20), 4, "entry 4 is cut short"},
        {"the last entry cut off", without(3), 3, "the method file is not the one entry 3 saved"},
        {"the first entry renamed", altered(0, "Gradient.corvanmirel", "Other.corvanmirel"), 1,
         "entry 1 names the method file \"Other.corvanmirel\""},
        {"a line that is no entry", whole + "{\"entry\":5}\n", 5, "entry 5 is not a valid entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the four good lines kept in memory and replaces the trail whole,
        // so no damage carries over. The method file is the same throughout.
        Spit(trail, c.trailText);
        const AuditTrail::Check check = ExpectBrokenAt(c.badEntry, c.says);
        EXPECT_NE(
            AuditHistory::Verdict(check).find("The trail is broken at entry " + std::to_string(c.badEntry)),
            std::string::npos);
    }
}

TEST_F(AuditTrailTest, ATrailThatNoLongerEndsWhereItsAnchorSaysIsBroken) {
    SaveFourTimes();
    const std::vector<std::string> lines = Lines(Slurp(trail));
    const std::string saved = Slurp(method);
    // Most of these trails are chained correctly and agree with the method file, so nothing inside
    // them shows the change and only the anchor does. The added entry is a copy of entry 4
    // numbered 5, chained to the real entry 4, and it leaves the file's fingerprint as it was.
    const struct {
        const char* what;
        std::string trailText;
        std::string methodText;
        long long badEntry;
        const char* says;
    } cases[] = {
        {"the last entry's user", Rechained(lines, 3, [](AuditEntry& e) { e.user = "eve"; }), saved, 4,
         "entry 4 is not the one the trail's anchor records"},
        {"the last entry's time", Rechained(lines, 3, [](AuditEntry& e) { e.time = "2027-01-01T00:00:00Z"; }),
         saved, 4, "entry 4 is not the one"},
        {"the last entry's old value", Rechained(lines, 3, [](AuditEntry& e) { e.changes[0].before = 4; }),
         saved, 4, "entry 4 is not the one"},
        {"a chain rewritten from its first entry", Rechained(lines, 0, [](AuditEntry& e) { e.user = "eve"; }),
         saved, 4, "entry 4 is not the one"},
        {"the last entry cut off with the file put back", Joined({lines[0], lines[1], lines[2]}),
         Method(0.6, 1), 4, "entry 4 is missing: the trail's anchor says it has 4 entries, the trail 3"},
        {"emptied to nothing", "", saved, 1, "entry 1 is missing"},
        {"an entry added on the chain",
         Rechained(Lines(Joined(lines) + lines[3] + "\n"), 4, [](AuditEntry& e) { e.number = 5; }), saved, 5,
         "entry 5 was added outside the host"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Spit(trail, c.trailText);
        // The method file is set for each case too: with entry 4 cut off, the file must be the one
        // entry 3 saved, or the mismatch would be found before the missing entry.
        Spit(method, c.methodText);
        ExpectBrokenAt(c.badEntry, c.says);
        // The refusal matters to the loop as well, since the cases after it count on an anchor
        // that still records four entries.
        EXPECT_FALSE(Save(Method(3.0, 2))) << "a save does not add to it";
    }
}

TEST_F(AuditTrailTest, ATrailWithoutItsAnchorIsReadAndNotedAndTheNextSaveAnchorsIt) {
    SaveFourTimes();
    // As a trail written before anchors were kept.
    ASSERT_TRUE(AuditAnchor::Write(method, std::nullopt, reason)) << reason;
    AuditTrail::Check check;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    // A missing anchor is a note and not a problem, so the outcome stays intact.
    ASSERT_EQ(check.notes.size(), 1u);
    EXPECT_NE(check.notes[0].find("the trail has no anchor outside it"), std::string::npos);

    ASSERT_TRUE(Save(Method(0.7, 2))) << reason;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    // The note is gone, which shows that the save wrote an anchor although it found none.
    EXPECT_TRUE(check.notes.empty());
    // Five entries are recorded by now and only the first is left.
    Spit(trail, Joined({Lines(Slurp(trail))[0]}));
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
}

TEST_F(AuditTrailTest, AnEmptyTrailBesideAMethodFileIsBrokenWithOrWithoutAnAnchor) {
    Spit(method, Method(0.5, 1));
    // No save has run here, so this is the case without an anchor. The one with an anchor is the
    // emptied trail in the test above.
    Spit(trail, "");
    AuditTrail::Check check;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
    // There is no entry to name, so this verdict has no entry number.
    EXPECT_EQ(AuditHistory::Verdict(check),
              "The trail is broken: the audit trail is empty, but the method file exists: a save always "
              "leaves an entry, so the trail was emptied.");
}

TEST_F(AuditTrailTest, AMethodFileChangedOutsideTheHostIsRecordedAtTheNextSave) {
    SaveFourTimes();
    // The file is written past the trail writer, so its fingerprint no longer matches the one
    // entry 4 left.
    Spit(method, Method(9.9, 2));
    AuditTrail::Check check;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
    EXPECT_TRUE(check.changedOutside);
    ASSERT_NE(check.FirstProblem(), nullptr);
    // The trail's own lines are whole. The mismatch is reported at entry 4 because that is the
    // last state the trail knows.
    EXPECT_EQ(check.FirstProblem()->entry, 4);

    // The change found is an entry of its own, the save after it another.
    ASSERT_TRUE(Save(Method(1.0, 2), "ben")) << reason;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    // One save adds two entries: 5 for the change from 0.6 to 9.9 found on disk, and 6 for ben's
    // own change from 9.9 to 1.0. Without the first, his save would seem to start from a value no
    // entry explains.
    ASSERT_EQ(check.entries.size(), 6u);
    const AuditEntry& outside = check.entries[4];
    EXPECT_TRUE(outside.outside);
    EXPECT_TRUE(outside.changesKnown);
    EXPECT_EQ(outside.user, "ben") << "who found it";
    EXPECT_EQ(outside.before, Sha256::Hex(Method(0.6, 2)));
    EXPECT_EQ(outside.after, Sha256::Hex(Method(9.9, 2)));
    // The old value 0.6 is no longer in any file. It can be named because the entries from the
    // first on are enough to rebuild what entry 4 saved.
    EXPECT_EQ(outside.changes, (std::vector<FieldChange>{{"/pump/flow", 0.6, 9.9}}));
    EXPECT_FALSE(check.entries[5].outside);
    EXPECT_EQ(check.entries[5].changes, (std::vector<FieldChange>{{"/pump/flow", 9.9, 1.0}}));
    EXPECT_EQ(check.notes, std::vector<std::string>{"entry 5 records a change of the method file made "
                                                    "outside the host, found at the save after it"});
}

TEST_F(AuditTrailTest, AnOutsideChangeTheTrailCannotRebuildIsRecordedByItsFingerprints) {
    // The trail began with a file already there, so the file its entries saved cannot be rebuilt.
    Spit(method, Method(0.5, 1));
    // Entry 1 holds only the change of flow from 0.5 to 0.6. The format, the column and the row
    // were there before it and stand in no entry, so a replay lacks them.
    ASSERT_TRUE(Save(Method(0.6, 1))) << reason;
    Spit(method, Method(0.7, 1));
    ASSERT_TRUE(Save(Method(0.8, 1))) << reason;
    AuditTrail::Check check;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    ASSERT_EQ(check.entries.size(), 3u);
    EXPECT_TRUE(check.entries[1].outside);
    // An empty list of changes would otherwise read as a save without changes. This flag tells the
    // two apart.
    EXPECT_FALSE(check.entries[1].changesKnown);
    EXPECT_TRUE(check.entries[1].changes.empty());
    EXPECT_EQ(check.entries[1].after, Sha256::Hex(Method(0.7, 1)));
    EXPECT_NE(AuditHistory::Text(method, check)
                  .find("Entry 2  2026-12-25T06:08:53Z  outside the host, found by ana\n"
                        "  the fields changed are not known: the trail cannot rebuild the file\n"),
              std::string::npos)
        << AuditHistory::Text(method, check);
}

TEST(AuditReplay, RebuildsTheFileTheLastEntrySavedOrNothing) {
    // Compact text and the host's indented layout can both be rebuilt, since the result has to
    // match the saved file byte for byte. The spacing of { "a" : 1 } is kept in no entry, so that
    // file gives nothing instead of a near copy.
    const struct {
        const char* what;
        std::vector<std::string> saves;
        bool rebuilt;
    } cases[] = {
        {"rows added", {Method(0.5, 1), Method(0.5, 3)}, true},
        {"rows removed", {Method(0.5, 4), Method(0.6, 1), Method(0.6, 0)}, true},
        {"a field gone and back", {R"({"a":1,"b":{"c":2}})", R"({"a":1})", R"({"a":1,"b":{"c":3}})"}, true},
        {"written as the host writes", {"{\n  \"a\": [\n    1\n  ]\n}\n", "{\n  \"a\": []\n}\n"}, true},
        {"no JSON", {"first", "second"}, true},
        {"a layout of its own", {"{ \"a\" : 1 }"}, false},
        {"fields deeper than a method's",
         {"{\"a\":" + std::string(20, '[') + "1" + std::string(20, ']') + "}"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AuditEntry> entries;
        // Null stands for no file yet, which makes every field of the first save new. Later it
        // points into c.saves, which does not change during the loop.
        const std::string* before = nullptr;
        for (const std::string& text : c.saves) {
            AuditEntry entry;
            entry.before = before ? std::optional(Sha256::Hex(*before)) : std::nullopt;
            entry.after = Sha256::Hex(text);
            entry.changes = MethodChanges::Between(before, text);
            entries.push_back(entry);
            before = &text;
        }
        // Text that comes close is not enough: the result is either the exact last save or no
        // value.
        EXPECT_EQ(AuditReplay::LastSaved(entries), c.rebuilt ? std::optional(c.saves.back()) : std::nullopt);
    }
}

TEST_F(AuditTrailTest, ADamagedTrailRefusesTheSaveAndLeavesBothFilesAsTheyWere) {
    SaveFourTimes();
    std::vector<std::string> lines = Lines(Slurp(trail));
    // Takes out entry 2, so entry 3 stands in its place.
    lines.erase(lines.begin() + 1);
    const std::string damaged = Joined(lines);
    Spit(trail, damaged);
    EXPECT_FALSE(Save(Method(2.0, 2)));
    EXPECT_NE(reason.find("is damaged (entry 2 is missing"), std::string::npos) << reason;
    EXPECT_EQ(Slurp(method), Method(0.6, 2));
    // The refused save must not mend the trail or add to it, so the damage stays there to be
    // examined.
    EXPECT_EQ(Slurp(trail), damaged);
}

TEST_F(AuditTrailTest, ATrailThatCannotBeWrittenLeavesTheMethodFileAsItWas) {
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
    const std::string trailBefore = Slurp(trail);
    const std::string elsewhere = folder.File("elsewhere");
    // Root is not held back by permission bits, so the folder case is left out for root. The
    // read-only trail is expected to be refused even then, so that refusal cannot rest on a
    // failing open.
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool asRootToo;
        const char* says;
    } cases[] = {
        {"a read-only trail", [&] { fs::permissions(trail, fs::perms::owner_read | fs::perms::group_read); },
         true, "read-only"},
        {"a folder at the trail's place",
         [&] {
             fs::remove(trail);
             fs::create_directory(trail);
         },
         true, "Is a directory"},
        {"a link at the trail's place",
         [&] {
             // The target gets the good trail's contents, so the refusal must come from the link
             // and not from what it leads to.
             fs::remove(trail);
             Spit(elsewhere, trailBefore);
             fs::create_symlink(elsewhere, trail);
         },
         true, "cannot open"},
        {"a folder nobody may write in",
         [&] { fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec); }, false,
         "cannot create"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.asRootToo && ::geteuid() == 0)
            continue;
        c.arrange();
        EXPECT_FALSE(Save(Method(0.7, 3)));
        EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
        EXPECT_EQ(Slurp(method), Method(0.5, 1));
        // The method file and the trail make two, and the link's target a third once that case has
        // run. One more would be the new file that AuditedSave prepares before the trail is tried.
        EXPECT_EQ(folder.Entries().size(), fs::exists(elsewhere) ? 3u : 2u) << "no file is left behind";
        // Back to a writable trail for the next case.
        fs::permissions(folder.Path(), fs::perms::owner_all);
        // The folder's permissions must come back first, or nothing in it could be removed. The
        // trail goes before it is written again because it may be a folder, or a link that Spit
        // would write through.
        fs::remove_all(trail);
        Spit(trail, trailBefore);
    }
    EXPECT_EQ(Slurp(elsewhere), trailBefore) << "a link's target is not written through";
}

TEST_F(AuditTrailTest, AMethodSavedThroughALinkHasItsTrailBesideTheLink) {
    const std::string target = folder.File("target.corvanmirel");
    fs::create_symlink(target, method);
    // The link leads to nothing yet, so this save has to create its target.
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason << " (a link to a file not yet there)";
    ASSERT_TRUE(Save(Method(0.6, 1))) << reason;
    EXPECT_EQ(Slurp(target), Method(0.6, 1));
    // A save that renamed its new file onto the path itself would have replaced the link.
    EXPECT_TRUE(fs::is_symlink(method));
    AuditTrail::Check check;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    EXPECT_EQ(check.entries.size(), 2u);
    EXPECT_FALSE(fs::exists(AuditTrail::PathFor(target)));
}

TEST_F(AuditTrailTest, ASaveThatCannotBePutInPlaceTakesItsEntryBack) {
    // The pass without a trail must come first, since the second one makes it.
    for (const bool trailExisted : {false, true}) {
        SCOPED_TRACE(trailExisted);
        if (trailExisted) {
            // This save must succeed after the failed one of the first pass, so taking an entry
            // back may leave nothing behind that stops the next save.
            ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
        }
        const std::string before = fs::exists(trail) ? Slurp(trail) : "";
        // Record is called directly with a step that always fails, so the entry is written but the
        // method file is never touched.
        EXPECT_FALSE(Writer().Record(
            method, Method(0.8, 1),
            [](std::string& why) {
                why = "no room";
                return false;
            },
            reason));
        // The message of the failed step reaches the caller unchanged.
        EXPECT_EQ(reason, "no room");
        EXPECT_EQ(fs::exists(trail), trailExisted) << "a trail made for the failed save goes with it";
        if (trailExisted) {
            EXPECT_EQ(Slurp(trail), before);
        }
    }
}

TEST_F(AuditTrailTest, AnEntryWhoseFileNeverArrivedIsNotedAndTheNextSaveGoesOn) {
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
    // The process died between the entry and putting the file in place.
    ASSERT_TRUE(Writer().Record(
        method, Method(0.8, 1), [](std::string&) { return true; }, reason));
    AuditTrail::Check check;
    // The file still matches what entry 1 saved, so this counts as an unfinished save and not as a
    // change from outside.
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    EXPECT_EQ(check.notes,
              std::vector<std::string>{"entry 2 records a save that did not reach the method file"});

    ASSERT_TRUE(Save(Method(0.9, 1))) << reason;
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Intact) << AuditHistory::Verdict(check);
    // The note about entry 2 stays after later saves, and entry 3 brings none of its own.
    EXPECT_EQ(check.notes.size(), 1u);
    EXPECT_EQ(check.entries[2].changes[0], (FieldChange{"/pump/flow", 0.5, 0.9})) << "from the file on disk";
}

TEST_F(AuditTrailTest, ATrailInUseByAnotherSaveRefusesTheSave) {
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
    // A flock belongs to the open file and not to the process, so a second open in this same
    // process conflicts with it and no other process is needed.
    const int held = ::open(trail.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The save has to give up at once. Waiting would hang the test, because the lock is released
    // only further down.
    EXPECT_FALSE(Save(Method(0.6, 1)));
    EXPECT_NE(reason.find("in use by another save"), std::string::npos) << reason;
    EXPECT_EQ(Slurp(method), Method(0.5, 1));
    ::close(held);
    EXPECT_TRUE(Save(Method(0.6, 1))) << reason;
}

TEST_F(AuditTrailTest, AHostileTrailIsReportedNeverFollowed) {
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
    // One good entry stays in front in every case, so the bad line is always entry 2.
    const std::string first = Slurp(trail);
    // Each bad line is correct up to the part being tested: the 64 letters a have the form of a
    // hash, so reading gets as far as the time or the changes. The zero byte needs the explicit
    // length 10, nine characters and the zero, as the text would otherwise end before it.
    const struct {
        const char* what;
        std::string trailText;
        const char* says;
    } cases[] = {
        {"a line too long", first + std::string(AuditTrail::maxLineLength + 1, 'x') + "\n",
         "entry 2 is longer than"},
        {"not JSON", first + "entry\n", "entry 2 is not a valid entry: it is not a JSON object"},
        {"a list", first + "[1,2]\n", "not a JSON object"},
        {"deeply nested", first + std::string(200000, '[') + "\n", "not a JSON object"},
        {"a huge number", first + R"({"entry":18446744073709551615})" + "\n", "\"entry\" is not a positive"},
        {"a bad hash", first + R"({"entry":2,"previous":"xyz"})" + "\n", "\"previous\" is not a SHA-256"},
        {"a bad time",
         first + R"({"entry":2,"previous":")" + std::string(64, 'a') +
             R"(","time":"yesterday","user":"u","after":")" + std::string(64, 'a') + R"(","changes":[]})" +
             "\n",
         "\"time\" is not a UTC time"},
        {"a change without a field",
         first + R"({"entry":2,"previous":")" + std::string(64, 'a') +
             R"(","time":"2026-01-01T00:00:00Z","user":"u","after":")" + std::string(64, 'a') +
             R"(","changes":[{"old":1}]})" + "\n",
         "a change names no field"},
        {"a zero byte", first + std::string("{\"entry\":\0", 10) + "\n", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Spit(trail, c.trailText);
        AuditTrail::Check check;
        EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
        ASSERT_NE(check.FirstProblem(), nullptr);
        // The first problem must be the unreadable line itself, with the good entry before it
        // accepted.
        EXPECT_EQ(check.FirstProblem()->entry, 2);
        EXPECT_NE(check.FirstProblem()->text.find(c.says), std::string::npos) << check.FirstProblem()->text;
    }
}

TEST_F(AuditTrailTest, ATrailThatIsNoFileOrTooLargeCannotBeRead) {
    ASSERT_TRUE(Save(Method(0.5, 1))) << reason;
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* says;
    } cases[] = {
        {"a pipe without a writer",
         [&] {
             // Opening a pipe for reading normally waits for a writer, and none comes here, so a
             // plain open would hang the test.
             fs::remove(trail);
             ASSERT_EQ(::mkfifo(trail.c_str(), 0600), 0);
         },
         "not a regular file"},
        {"larger than a trail may be",
         [&] {
             // The pipe must go first, as writing to it would wait for a reader. The file is then
             // stretched to one byte over the limit without writing its contents.
             fs::remove(trail);
             Spit(trail, "");
             fs::resize_file(trail, AuditTrail::maxTrailSize + 1);
         },
         "is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        AuditTrail::Check check;
        // Unreadable differs from Broken: nothing could be judged, so the explanation is in reason
        // and not in a problem of the check.
        EXPECT_EQ(Load(check), AuditHistory::Outcome::Unreadable);
        EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
        EXPECT_FALSE(Save(Method(0.6, 1))) << "nor can it be written";
        EXPECT_EQ(Slurp(method), Method(0.5, 1));
    }
}

TEST_F(AuditTrailTest, AMethodWithoutItsTrailIsNotIntact) {
    Spit(method, Method(0.5, 1));
    AuditTrail::Check check;
    // A method file alone is Broken, since a trail should be there. Once the file is gone too,
    // there is nothing left to judge and the outcome is Unreadable.
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Broken);
    EXPECT_EQ(AuditHistory::Verdict(check),
              "The trail is broken: there is no audit trail beside the method file.");
    fs::remove(method);
    EXPECT_EQ(Load(check), AuditHistory::Outcome::Unreadable);
}

TEST(AuditUser, IsThePasswordDatabasesNameOfTheRealUserWhateverTheEnvironmentSays) {
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // The name is copied because getpwuid returns storage that a later call may overwrite. The
    // account running the tests must have an entry in the password database.
    const std::string expected = entry->pw_name;
    ::setenv("USER", "mallory", 1);
    ::setenv("LOGNAME", "mallory", 1);
    // The two variables stay set for the rest of this test process.
    EXPECT_EQ(AuditUser::Name(), expected);
}

TEST(AuditTrailWriter, WritesTimesAsUtcIso8601) {
    // Fractions of a second are cut off and not rounded: 53.999 seconds stays 53.
    EXPECT_EQ(AuditTrailWriter::UtcTime(system_clock::time_point(firstSave + milliseconds(999))),
              "2026-12-25T06:07:53Z");
    EXPECT_EQ(AuditTrailWriter::UtcTime(system_clock::time_point(seconds(0))), "1970-01-01T00:00:00Z");
}

} // namespace
