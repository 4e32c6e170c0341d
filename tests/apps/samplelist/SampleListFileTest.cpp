// The sample list's own file: what is saved is read back exactly, a save replaces the file whole and
// keeps its permissions, and a hostile file is refused with the reason and nothing taken from it.

#include "apps/orvantis/samplelist/SampleListFile.h"

#include "tests/apps/samplelist/HostileFiles.h"
#include "tests/apps/samplelist/SampleRows.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Saves sample lists to disk, loads them again and compares the rows, the permission bits and the
// error texts. ModeOf gives a file's permission bits for the save tests. WithField spoils one
// value in an otherwise valid file, and the table of hostile texts uses it to reach the checks of
// single fields. Every refusal goes through ExpectRefused, which also demands that the rows held
// before are still there.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    // The mode also carries the file type, which the mask drops: 0100600 for a regular file
    // becomes 0600.
    return status.st_mode & 07777;
}

// A valid file whose first row has `field` set to the raw JSON `value`.
std::string WithField(const std::string& field, const std::string& value) {
    std::string text = SampleListFile::Write(ThreeRows());
    // Must match the writer's layout to the letter, with one space after the colon, and the field
    // must be one the writer puts out.
    const std::string key = "\"" + field + "\": ";
    const std::size_t at = text.find(key) + key.size();
    // The old value ends at the comma or, for the last field of a row, at the line break. So
    // "injectionVolume": 1.1, becomes "injectionVolume": 1e300, with the comma kept. A first-row
    // value that itself held a comma would be cut short.
    const std::size_t end = text.find_first_of(",\n", at);
    return text.replace(at, end - at, value);
}

class SampleListFileTest : public ::testing::Test {
protected:
    // Loading is refused saying `why`, and the rows held before are kept.
    void ExpectRefused(const std::string& file, const std::string& why) {
        std::vector<SampleRow> rows = ThreeRows();
        std::string error;
        EXPECT_FALSE(SampleListFile::Load(file, rows, error));
        // The message has to name the file as well as the reason.
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
        EXPECT_EQ(rows, ThreeRows());
    }

    TemporaryFolder folder;
    // Built from folder, so folder must stay declared above it: members are initialised in the
    // order of their declaration.
    std::string path = folder.File("plate 7.samples");
};

TEST_F(SampleListFileTest, WhatIsSavedIsReadBackExactlyInANewFileOfTheOwnerAlone) {
    std::vector<SampleRow> saved = ThreeRows();
    saved[0].injectionVolume = 1.1f;
    // Quotes need escaping in JSON, and the other letters take more than one byte in UTF-8.
    saved[1].comment = "µl, \"quoted\", ünïcode";
    std::string error;
    ASSERT_TRUE(SampleListFile::Save(path, saved, error)) << error;
    std::vector<SampleRow> read;
    ASSERT_TRUE(SampleListFile::Load(path, read, error)) << error;
    EXPECT_EQ(read, saved);
    EXPECT_EQ(ModeOf(path), 0600u);
    // As a double, 1.1f is about 1.10000002384; the file must show the short form that still reads
    // back to the same float.
    EXPECT_NE(ReadFile(path).find("\"injectionVolume\": 1.1,"), std::string::npos) << ReadFile(path);
    // Nothing else is left in the folder, such as a temporary file from the save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plate 7.samples"});
}

TEST_F(SampleListFileTest, ASaveOverAnOldFileKeepsItsPermissions) {
    // The old content need not be a sample list; only the file's existence and its mode matter to
    // the save.
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(SampleListFile::Save(path, ThreeRows(), error)) << error;
    EXPECT_EQ(ModeOf(path), 0640u);
    ::chmod(path.c_str(), 0440);
    // A file its owner may not write is refused. The list offered is empty, so a save that went
    // through after all would show as lost rows below.
    EXPECT_FALSE(SampleListFile::Save(path, {}, error));
    std::vector<SampleRow> read;
    ASSERT_TRUE(SampleListFile::Load(path, read, error)) << error;
    EXPECT_EQ(read, ThreeRows());
}

struct HostileText {
    // Names the case, both in failure output and, with other characters replaced, in the test's
    // name; it must stay distinct after that.
    const char* what;
    std::string text;
    std::string why;
};

// GoogleTest finds this by its name and argument type and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.what;
}

class SampleListFileHostileTextTest : public SampleListFileTest,
                                      public ::testing::WithParamInterface<HostileText> {};

TEST_P(SampleListFileHostileTextTest, IsRefusedWithTheReasonAndNothingTaken) {
    WriteFile(path, GetParam().text);
    ExpectRefused(path, GetParam().why);
}

// The cases go from the outside in: the JSON, the format, the version, the list of rows, a row,
// then single fields. 1e300 fits a double but no float and is out of range as a number, while
// 100.5 is a fine float and fails the cell's rule of 0 to 100. 18446744073709551615 is the largest
// unsigned 64-bit value, which a signed integer cannot hold. The empty row lacks every field, and
// sampleName is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Texts, SampleListFileHostileTextTest,
    ::testing::Values(
        HostileText{"not json", "{\"format\": ", "not valid JSON"},
        HostileText{"another format", R"({"format": "Corvan Mirel LC method", "version": 1, "rows": []})",
                    "not a sample list"},
        HostileText{"newer", R"({"format": "Orvantis sample list", "version": 2, "rows": []})",
                    "written by a newer version"},
        HostileText{"version as text", R"({"format": "Orvantis sample list", "version": "1", "rows": []})",
                    "has no version"},
        HostileText{"rows not a list", R"({"format": "Orvantis sample list", "version": 1, "rows": {}})",
                    "has no rows"},
        HostileText{"row not an object", R"({"format": "Orvantis sample list", "version": 1, "rows": [7]})",
                    "row 1 is not an object"},
        HostileText{"bad vial", WithField("vialReference", "\"Z9\""), "Row 1, Vial: \"Z9\" is not a vial"},
        HostileText{"vial as a number", WithField("vialReference", "7"),
                    "field 'vialReference' is not a text"},
        HostileText{"volume as text", WithField("injectionVolume", "\"5\""),
                    "field 'injectionVolume' is not a number"},
        HostileText{"volume too large", WithField("injectionVolume", "1e300"), "is out of range"},
        HostileText{"volume above 100", WithField("injectionVolume", "100.5"),
                    "Row 1, Volume: Please enter a number between 0.00 and 100.0."},
        HostileText{"injections negative", WithField("injections", "-3"), "Row 1, Injections"},
        HostileText{"injections huge", WithField("injections", "18446744073709551615"), "Row 1, Injections"},
        HostileText{"injections real", WithField("injections", "1.5"), "is not an integer"},
        HostileText{"unknown type", WithField("sampleType", "\"qc\""), "Row 1, Type"},
        HostileText{"name missing", R"({"format": "Orvantis sample list", "version": 1, "rows": [{}]})",
                    "field 'sampleName' is missing"}),
    [](const ::testing::TestParamInfo<HostileText>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "rows not a
        // list" becomes "rows_not_a_list".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(SampleListFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutWaitingOrReadingIt) {
    // Only the file's name is expected in these four, since the wording of the reason is not fixed
    // here.
    ExpectRefused(MakeFifo(folder.File("fifo.samples")), "fifo.samples");
    ExpectRefused(MakeFolder(folder.File("folder.samples")), "folder.samples");
    // One byte past the limit, the smallest size that must be refused.
    ExpectRefused(MakeOversizeFile(folder.File("huge.samples"), SampleListFile::MaxFileSize + 1),
                  "huge.samples");
    ExpectRefused(folder.File("missing.samples"), "missing.samples");
}

} // namespace
