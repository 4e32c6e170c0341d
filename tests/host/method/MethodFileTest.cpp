/*
 * Checks how a method is written to and read from its JSON file. One group stores a method and
 * loads it back, down to the bits of its reals. Another looks at the file system: replacing,
 * permissions, links, and saves that fail or are killed. The last feeds spoiled texts and
 * unreadable files to the loader, which must refuse them, give a reason and leave the method in
 * memory unchanged. Most tests start from ChangedMethod, so the first test makes sure that it
 * really differs from a new method.
 */
#include "ChangedMethod.h"
#include "host/framework/CArchiveS.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodFileFormat.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

#include <cctype>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Gives the text a save would put in the file, without touching the disk. Tests compare files with
// it or spoil it.
std::string StoredText(const CorvanMirelMethod& method) {
    std::string text;
    CString error;
    EXPECT_TRUE(MethodFileFormat::Write(method, text, error)) << error.GetString();
    return text;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask keeps the permission, set-id and sticky bits and drops the file type, so the result
    // compares directly with a mode such as 0600.
    return info.st_mode & 07777;
}

// Sets the process's umask for one scope.
class ScopedUmask {
public:
    // umask returns the mask it replaces, and that is the only value the destructor needs. The
    // mask belongs to the whole process, so leaving it changed would affect the files of later
    // tests.
    explicit ScopedUmask(mode_t mask)
        : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// Compares part by part so that a failure shows which part was lost, which the equality of whole
// methods cannot tell.
void ExpectPartsEqual(const CorvanMirelMethod& a, const CorvanMirelMethod& b) {
    EXPECT_EQ(*a.pumpInitialCons, *b.pumpInitialCons);
    EXPECT_EQ(*a.pumpGradient, *b.pumpGradient);
    EXPECT_EQ(*a.auxPumpGradient, *b.auxPumpGradient);
    EXPECT_EQ(*a.mixMethod, *b.mixMethod);
    EXPECT_EQ(*a.eventTable, *b.eventTable);
    EXPECT_EQ(*a.samplerInitialCons, *b.samplerInitialCons);
}

// Every value the file holds for a group of fields, by name.
void ExpectEveryFieldDiffers(const Json& changed, const Json& fresh, const std::string& part) {
    // Walks the names found in the new method's text, so a field added to the format is covered
    // without a change here. A name absent from the changed method makes at() throw.
    for (const auto& [name, value] : fresh.items())
        EXPECT_NE(changed.at(name), value) << part << "." << name << " keeps its default";
}

class MethodFileTest : public ::testing::Test {
protected:
    // Must stay above path, whose initialiser uses it: members are initialised in the order they
    // are declared.
    TemporaryFolder folder;
    std::string path = folder.File("method.cmm");
};

TEST_F(MethodFileTest, TheChangedMethodChangesEveryStoredField) {
    const Json changed = Json::parse(StoredText(ChangedMethod()));
    const Json fresh = Json::parse(StoredText(CorvanMirelMethod()));
    for (const char* part : {"pumpInitialConditions", "mixMethod", "samplerInitialConditions"})
        ExpectEveryFieldDiffers(changed.at(part), fresh.at(part), part);
    // New tables are empty and give no defaults to compare with, so at least two rows are required
    // and then compared with each other below.
    for (const char* table : {"gradientTimetable", "auxiliaryFlowTimetable", "timedEvents"}) {
        EXPECT_TRUE(fresh.at(table).empty()) << table;
        EXPECT_GE(changed.at(table).size(), 2u) << table;
    }
    // Each row field takes more than one value across the rows, so none is left at one constant.
    for (const char* table : {"gradientTimetable", "timedEvents"}) {
        // The auxiliary table is left out because its percentages are the same in both of its
        // rows.
        for (const auto& [name, value] : changed.at(table)[0].items()) {
            bool varies = false;
            for (const Json& other : changed.at(table))
                varies = varies || other.at(name) != value;
            EXPECT_TRUE(varies) << table << "." << name;
        }
    }
}

TEST_F(MethodFileTest, AStoredMethodLoadsIntoANewOneEqualPartByPart) {
    const CorvanMirelMethod stored = ChangedMethod();
    ASSERT_EQ(stored.SaveMethodToDiskFile(path.c_str()), 1) << stored.LastError().GetString();

    CorvanMirelMethod loaded;
    ASSERT_EQ(loaded.GetMethodFromDiskFile(path.c_str()), 1) << loaded.LastError().GetString();
    ExpectPartsEqual(loaded, stored);
    EXPECT_EQ(loaded, stored);
}

TEST_F(MethodFileTest, SerializeStoresIntoTheArchiveAndLoadsBack) {
    CorvanMirelMethod stored = ChangedMethod();
    // The direction is fixed when the archive is made. Storing fills the text first and then
    // writes the file; loading reads the file first and then fills the method.
    CArchiveS out(CArchiveS::store, path.c_str());
    ASSERT_TRUE(stored.Serialize(out));
    ASSERT_TRUE(out.WriteToFile()) << out.LastError().GetString();

    CArchiveS in(CArchiveS::load, path.c_str());
    ASSERT_TRUE(in.ReadFromFile());
    EXPECT_EQ(in.GetText(), out.GetText());
    CorvanMirelMethod loaded;
    ASSERT_TRUE(loaded.Serialize(in));
    EXPECT_EQ(loaded, stored);
}

TEST_F(MethodFileTest, RealsComeBackBitForBit) {
    // Among these are negative zero, the smallest and largest positive floats, and 16777217, which
    // a float rounds to 16777216.
    const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 1e-45f, 3.4028235e38f, 16777217.0f, 655.55f, -1.0f};
    for (float value : values) {
        CorvanMirelMethod method;
        method.mixMethod->mixDelay = value;
        CorvanMirelMethod loaded;
        // No file is involved: the text is set directly, so the archive needs no name.
        CArchiveS archive(CArchiveS::load, "");
        archive.SetText(StoredText(method));
        ASSERT_TRUE(loaded.Serialize(archive)) << value;
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&loaded.mixMethod->mixDelay, &value, sizeof value), 0) << value;
    }
}

TEST_F(MethodFileTest, NumbersThatAreNotFiniteSurviveToo) {
    CorvanMirelMethod method;
    // JSON has no number for any of these three, so the format must carry them in another way.
    method.pumpInitialCons->flow = NAN;
    method.pumpInitialCons->runTime = INFINITY;
    method.pumpInitialCons->percentB = -INFINITY;
    ASSERT_EQ(method.SaveMethodToDiskFile(path.c_str()), 1);
    CorvanMirelMethod loaded;
    ASSERT_EQ(loaded.GetMethodFromDiskFile(path.c_str()), 1) << loaded.LastError().GetString();
    // NaN is unequal even to itself, so it needs its own test; the infinities compare normally.
    EXPECT_TRUE(std::isnan(loaded.pumpInitialCons->flow));
    EXPECT_EQ(loaded.pumpInitialCons->runTime, INFINITY);
    EXPECT_EQ(loaded.pumpInitialCons->percentB, -INFINITY);
}

TEST_F(MethodFileTest, SavingReplacesTheOldFileAndLeavesNothingElse) {
    ASSERT_EQ(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()), 1);
    const CorvanMirelMethod changed = ChangedMethod();
    ASSERT_EQ(changed.SaveMethodToDiskFile(path.c_str()), 1);
    // The listing would also show a temporary file left behind by the save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"method.cmm"});
    EXPECT_EQ(ReadFile(path), StoredText(changed));
}

TEST_F(MethodFileTest, SavingKeepsTheModeOfTheOldFile) {
    for (const mode_t mode : {0600, 0640, 0604}) {
        WriteFile(path, "old");
        // chmod sets the mode exactly, whereas a mode given at creation would be reduced by the
        // umask. 0640 and 0604 differ from the 0600 of a new file, so falling back to that would
        // be noticed.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_EQ(ChangedMethod().SaveMethodToDiskFile(path.c_str()), 1);
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
}

TEST_F(MethodFileTest, ANewMethodFileIsTheUsersAlone) {
    // Under this mask a file created in the ordinary way with 0666 would end up as 0644. Getting
    // 0600 shows that the save restricts the mode itself.
    const ScopedUmask usual(022);
    ASSERT_EQ(ChangedMethod().SaveMethodToDiskFile(path.c_str()), 1);
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST_F(MethodFileTest, AReadOnlyMethodFileIsNotReplaced) {
    WriteFile(path, "kept");
    // Replacing a file by renaming another over it needs write permission only on the folder, so
    // the file's own mode would not stop that. The save has to refuse by itself.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const CorvanMirelMethod method = ChangedMethod();
    EXPECT_EQ(method.SaveMethodToDiskFile(path.c_str()), 0);
    EXPECT_THAT(method.LastError().GetString(), HasSubstr("read-only"));
    EXPECT_EQ(ReadFile(path), "kept");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"method.cmm"});
}

TEST_F(MethodFileTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const std::string target = folder.File("methods/real.cmm");
    ASSERT_EQ(::mkdir(folder.File("methods").c_str(), 0700), 0);
    WriteFile(target, "old");
    // The link is relative, so it resolves from the folder that holds the link and not from the
    // working directory.
    ASSERT_EQ(::symlink("methods/real.cmm", path.c_str()), 0);
    const CorvanMirelMethod method = ChangedMethod();
    ASSERT_EQ(method.SaveMethodToDiskFile(path.c_str()), 1) << method.LastError().GetString();
    struct stat link {};
    // lstat describes the link itself; stat would follow it and report the target.
    ASSERT_EQ(::lstat(path.c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(ReadFile(target), StoredText(method));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"method.cmm", "methods"}));
}

// A save in another process whose files may not grow past a few bytes: the write fails half-way, and
// unless the signal for it is ignored, that kills the process there.
int StatusOfSaveCutShort(const std::string& path, bool killed) {
    // The limits and the signal setting stay in the child, so the test process can go on writing
    // its own files.
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action of SIGXFSZ can write a core file, which a limit of zero prevents.
        const rlimit noCore{0, 0};
        // The file may grow to 64 bytes, far less than a stored method. Going past that raises
        // SIGXFSZ or, if it is ignored, makes the write fail. Exit code 3 then means that the save
        // reported the failure, and 0 that it claimed success.
        const rlimit tiny{64, 64};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        ::_exit(ChangedMethod().SaveMethodToDiskFile(path.c_str()) == 0 ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // This is the raw wait status; the caller must take it apart with the WIF macros.
    return status;
}

TEST_F(MethodFileTest, ASaveThatFailsOrIsKilledLeavesTheOldFileAndNothingElse) {
    const std::string old = StoredText(CorvanMirelMethod());
    for (const bool killed : {false, true}) {
        WriteFile(path, old);
        const int status = StatusOfSaveCutShort(path, killed);
        if (killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        EXPECT_EQ(ReadFile(path), old) << killed;
        // After the kill no cleanup code of the child can run, so a half-written file under a
        // second name would still be listed here.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"method.cmm"}) << killed;
    }
}

TEST_F(MethodFileTest, SavingIntoAMissingFolderFailsAndSaysWhy) {
    const std::string missing = folder.File("no such folder/method.cmm");
    const CorvanMirelMethod method;
    EXPECT_EQ(method.SaveMethodToDiskFile(missing.c_str()), 0);
    EXPECT_THAT(method.LastError().GetString(), HasSubstr("no such folder"));
    // The save must not create the missing folder either.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(MethodFileTest, ATextThatIsNotUtf8IsRefusedWithItsFieldNamed) {
    CorvanMirelMethod method;
    // The byte 0xff does not occur in valid UTF-8, so this name cannot be put into JSON as it is.
    method.pumpInitialCons->columnName = "bad \xff byte";
    EXPECT_EQ(method.SaveMethodToDiskFile(path.c_str()), 0);
    EXPECT_THAT(method.LastError().GetString(), HasSubstr("pumpInitialConditions.columnName"));
    EXPECT_TRUE(folder.Entries().empty());
}

// How a good file is spoiled, and what the reason must mention.
struct SpoiltCase {
    const char* name;
    // Receives the good text and returns the complete contents of the spoiled file; some cases
    // ignore the good text altogether.
    std::function<std::string(const std::string& good)> spoil;
    const char* reason;
};

// The result is still well-formed JSON, so a refusal comes from the changed content and not from
// the syntax.
std::string Edited(const std::string& good, const std::function<void(Json&)>& edit) {
    Json root = Json::parse(good);
    edit(root);
    return root.dump(2);
}

// In the first case nine characters replace the nine from 40 to 48, so the length stays the same.
// The PNG text gives its length of 16 because it contains zero bytes, which would otherwise end it
// early. Several reasons begin inside the quoted field path, which is why they hold a single
// closing quote.
const SpoiltCase spoiltCases[] = {
    {"damaged", [](const std::string& good) { return good.substr(0, 40) + "#garbage#" + good.substr(49); },
     "damaged"},
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "damaged"},
    {"empty", [](const std::string&) { return std::string(); }, "damaged"},
    {"other kind of file",
     [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
     "not a method file"},
    {"other JSON",
     [](const std::string&) { return std::string(R"({"name": "settings", "values": [1, 2]})"); },
     "not a Corvan Mirel method file"},
    {"JSON list", [](const std::string&) { return std::string("[1, 2, 3]"); },
     "not a Corvan Mirel method file"},
    {"newer version", [](const std::string& good) { return Edited(good, [](Json& j) { j["version"] = 2; }); },
     "version 2"},
    {"no version", [](const std::string& good) { return Edited(good, [](Json& j) { j.erase("version"); }); },
     "no version"},
    {"part missing",
     [](const std::string& good) { return Edited(good, [](Json& j) { j.erase("timedEvents"); }); },
     "timedEvents"},
    {"field missing",
     [](const std::string& good) {
         return Edited(good, [](Json& j) { j["samplerInitialConditions"].erase("washVolume"); });
     },
     "samplerInitialConditions.washVolume' is missing"},
    {"text for a number",
     [](const std::string& good) {
         return Edited(good, [](Json& j) { j["pumpInitialConditions"]["flow"] = "fast"; });
     },
     "pumpInitialConditions.flow' is not a number"},
    {"fraction for a whole number",
     [](const std::string& good) { return Edited(good, [](Json& j) { j["mixMethod"]["mixCycles"] = 2.5; }); },
     "mixMethod.mixCycles' is not a whole number"},
    {"real too large",
     [](const std::string& good) {
         // 1e300 is a valid double but far above the largest float, about 3.4e38, so narrowing it
         // unchecked would lose the value.
         return Edited(good, [](Json& j) { j["gradientTimetable"][1]["flow"] = 1e300; });
     },
     "gradientTimetable[1].flow' is out of range"},
    {"too many rows",
     [](const std::string& good) {
         return Edited(good, [](Json& j) {
             Json& rows = j["gradientTimetable"];
             // A copy, because push_back may move the rows and leave a reference to the first one
             // dangling.
             const Json row = rows[0];
             while (rows.size() < 16) {
                 rows.push_back(row);
                 // The table grows from 3 rows to 16, one over the limit. The added rows get the
                 // times 4 to 16, which do not clash with 0, 12.34 or 999.99, so the row count is
                 // the only thing wrong.
                 rows.back()["time"] = static_cast<double>(rows.size());
             }
         });
     },
     "at most 15"},
    {"repeated time",
     [](const std::string& good) {
         // The copied row has the time and kind of the event at index 1. With five rows already
         // stored, the copy lands at index 5, which the message must name.
         return Edited(good, [](Json& j) { j["timedEvents"].push_back(j["timedEvents"][1]); });
     },
     "timedEvents[5]' repeats the time"},
};

// The good text with its first `from` replaced, for values JSON itself cannot express.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // If the text to replace is absent, the file would stay good and the case would fail for a
    // confusing reason, so that is reported here.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Texts a hostile or broken writer could leave; every one is refused and none escapes as an exception.
const SpoiltCase hostileTexts[] = {
    {"version past every number",
     [](const std::string& good) { return Replaced(good, "\"version\": 1", "\"version\": 1e999"); },
     "number overflow"},
    {"real past every number",
     [](const std::string& good) { return Replaced(good, "\"flow\": 0.1", "\"flow\": -1e999"); },
     "number overflow"},
    {"whole number past 64 bits",
     [](const std::string& good) {
         // The JSON library reads an integer too long for 64 bits as a floating-point number, so
         // this is refused as not whole. The same happens to the long version number in the next
         // case.
         return Replaced(good, "\"mixCycles\": 99", "\"mixCycles\": 123456789012345678901234567890");
     },
     "mixMethod.mixCycles' is not a whole number"},
    {"version past 64 bits",
     [](const std::string& good) {
         return Replaced(good, "\"version\": 1", "\"version\": 123456789012345678901234567890");
     },
     "no version number"},
    {"version beyond int",
     [](const std::string& good) {
         // This is the largest unsigned 64-bit number. Forced into an int it would typically
         // become -1, so the message must quote it in full.
         return Replaced(good, "\"version\": 1", "\"version\": 18446744073709551615");
     },
     "version 18446744073709551615"},
    {"nested deeply", [](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); },
     "not a Corvan Mirel method file"},
    {"text not UTF-8",
     [](const std::string& good) {
         return Replaced(good, "\"columnName\": \"", "\"columnName\": \"\xff\xfe");
     },
     "damaged"},
    {"lone surrogate",
     [](const std::string& good) {
         // A high surrogate escape must be followed by a low one; here the column name follows
         // directly.
         return Replaced(good, "\"columnName\": \"", "\"columnName\": \"\\ud800");
     },
     "damaged"},
    {"zero byte after the method", [](const std::string& good) { return good + std::string("\0{}", 3); },
     "damaged"},
    {"null for a number",
     [](const std::string& good) {
         // The JSON library writes a non-finite number as null on its own. Null is refused here
         // although NaN survives a save, so the format must not leave non-finite values to the
         // library.
         return Edited(good, [](Json& j) { j["pumpInitialConditions"]["flow"] = nullptr; });
     },
     "pumpInitialConditions.flow' is not a number"},
    {"rows as a group",
     [](const std::string& good) { return Edited(good, [](Json& j) { j["timedEvents"] = Json::object(); }); },
     "'timedEvents' is not a list of rows"},
    {"row as a number",
     [](const std::string& good) { return Edited(good, [](Json& j) { j["gradientTimetable"][0] = 7; }); },
     "'gradientTimetable[0]' is not a group of fields"},
    {"format as a number",
     [](const std::string& good) { return Edited(good, [](Json& j) { j["format"] = 1; }); },
     "not a Corvan Mirel method file"},
};

class SpoiltMethodFileTest : public MethodFileTest, public ::testing::WithParamInterface<SpoiltCase> {};

TEST_P(SpoiltMethodFileTest, LoadingChangesNothingAndSaysWhy) {
    WriteFile(path, GetParam().spoil(StoredText(ChangedMethod())));
    // What is in memory differs from the file, so any part of a failed load would show.
    CorvanMirelMethod method;
    // The good text has B12 here and other events, so even a single part taken over from the file
    // would break the comparison with the copy made below.
    method.samplerInitialCons->vialReference = "Z9";
    method.eventTable->AddTableEntry(CCorvanMirelExternalEvent(3.0f, EventAlert, ActionOn, 0.5f));
    const CorvanMirelMethod before = method;
    EXPECT_EQ(method.GetMethodFromDiskFile(path.c_str()), 0);
    EXPECT_EQ(method, before);
    EXPECT_THAT(method.LastError().GetString(), HasSubstr(GetParam().reason));
    // The reason must also name the file.
    EXPECT_THAT(method.LastError().GetString(), HasSubstr(path));
}

// GoogleTest accepts only letters, digits and underscores in these names, so "other JSON" becomes
// "other_JSON". Two case names in one array must not become equal this way. The cast is needed
// because isalnum is undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<SpoiltCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Both arrays run through the same test body; a new way to spoil a file needs only a new row.
INSTANTIATE_TEST_SUITE_P(Files, SpoiltMethodFileTest, ::testing::ValuesIn(spoiltCases), CaseName);
INSTANTIATE_TEST_SUITE_P(HostileTexts, SpoiltMethodFileTest, ::testing::ValuesIn(hostileTexts), CaseName);

TEST_F(MethodFileTest, AFileThatCannotBeReadChangesNothingAndSaysWhy) {
    const std::string fifo = folder.File("fifo.cmm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.File("huge.cmm");
    WriteFile(huge, "");
    // Extends the empty file to one byte over the limit without writing any data, so the test
    // stays quick however large the limit is.
    ASSERT_EQ(::truncate(huge.c_str(), CArchiveS::maxFileSize + 1), 0);
    // The folder, the pipe and the device must be refused for what they are: reading /dev/zero
    // would never reach an end.
    const std::pair<std::string, const char*> cases[] = {
        {folder.File("missing.cmm"), "cannot open"},
        {folder.Path().string(), "not a regular file"},
        {fifo, "not a regular file"}, // no writer: a plain open would wait for one for ever
        {"/dev/zero", "not a regular file"},
        {huge, "is larger than"},
        {"", "no file name"},
    };
    for (const auto& [target, reason] : cases) {
        // A new method for each target keeps one failed load from hiding the effect of another.
        CorvanMirelMethod method = ChangedMethod();
        EXPECT_EQ(method.GetMethodFromDiskFile(target.c_str()), 0) << target;
        EXPECT_EQ(method, ChangedMethod()) << target;
        EXPECT_THAT(method.LastError().GetString(), HasSubstr(reason)) << target;
    }
}

TEST_F(MethodFileTest, TheStoredFormIsReadableJsonWithItsVersion) {
    const Json root = Json::parse(StoredText(ChangedMethod()));
    EXPECT_EQ(root.at("format"), MethodFileFormat::formatName);
    EXPECT_EQ(root.at("version"), 1);
    EXPECT_EQ(root.at("pumpInitialConditions").at("flow"), 0.1); // shortest form, not 0.10000000149...
    // The parsed numbers are doubles. 12.34f widened to double is not equal to 12.34, so this
    // holds only if the short decimal text was written.
    EXPECT_EQ(root.at("gradientTimetable")[1].at("time"), 12.34);
}

} // namespace
