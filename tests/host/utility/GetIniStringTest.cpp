/*
 * Checks the lookup of host settings in an ini file, from the choice of the file to the bytes put
 * into the caller's buffer. The tests write settings files into a temporary folder made for each
 * test, point ORVANTIS_INI or XDG_CONFIG_HOME at them through ScopedEnvironment, and look values
 * up through Read, which also guards the end of the buffer. The environment has to be set before a
 * lookup, because the path follows from it.
 */
#include "host/utility/GetIniString.h"

#include "host/utility/HostSettingsFile.h"
#include "host/utility/IniFile.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the test and puts it back afterwards.
class ScopedEnvironment {
public:
    // The previous value is copied before the variable changes, because the pointer from getenv
    // may not stay valid after setenv. Passing nullopt unsets the variable, which is not the same
    // as setting it to an empty text.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value)
        : m_name(name) {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Without a previous value the variable did not exist before, so it is unset again rather than
    // left empty.
    ~ScopedEnvironment() {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_previous;
};

class GetIniStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/host-utility-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
    }
    void TearDown() override { fs::remove_all(m_directory); }

    // Binary mode keeps the mixed line ends as they are given. The stream is a temporary that
    // closes at the end of its statement, so the file is complete when the path is returned.
    // Writing the same name again replaces the contents.
    std::string WriteSettings(const std::string& contents, const std::string& name = "orvantis.ini") {
        const std::string path = (m_directory / name).string();
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // Looks a value up in a buffer that has 8 more bytes than GetIniString is told of, all filled
    // with #. For DummyMS and size 4, copied is 3, byte 3 holds the terminator and byte 4 must
    // still be #. The size must be at least 1, since a size of 0 leaves no room for the terminator
    // checked here.
    static std::string Read(const char* section, const char* key, const char* fallback = "Empty",
                            DWORD size = 80) {
        std::string buffer(size + 8, '#');
        const DWORD copied = GetIniString(section, key, fallback, buffer.data(), size);
        EXPECT_EQ(buffer[copied], '\0');
        EXPECT_EQ(buffer[size], '#') << "nothing past the size is written";
        return buffer.substr(0, copied);
    }

    fs::path m_directory;
};

const char* const Settings = "\xEF\xBB\xBF"
                             "; host settings\r\n"
                             "[Acquisition]\r\n"
                             "ExternalProgram = C:\\Programs\\DummyMS.exe\r\n"
                             "  # a comment that looks like a key = value\n"
                             "Quoted = \"  padded  \"\n"
                             "Hash = value # kept\n"
                             "Empty =\n"
                             "Duplicate = first\n"
                             "Duplicate = second\n"
                             "no equals sign here\n"
                             "[ Display ]\n"
                             "Theme=dark\n"
                             "[acquisition]\n"
                             "Later = continued\n";

TEST_F(GetIniStringTest, FindsValuesByCaseInsensitiveSectionAndKey) {
    ScopedEnvironment ini("ORVANTIS_INI", WriteSettings(Settings));
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    // The table fixes the parsing rules: the first of two equal keys wins, quotes are dropped but
    // the blanks inside them stay, a # within a value belongs to it, and a section named again is
    // continued. The result "Empty" is the fallback for a key that was not found, while the key
    // Empty exists and gives an empty text.
    const Case cases[] = {
        {"Acquisition", "ExternalProgram", "C:\\Programs\\DummyMS.exe"},
        {"ACQUISITION", "externalprogram", "C:\\Programs\\DummyMS.exe"},
        {"Acquisition", "Quoted", "  padded  "},
        {"Acquisition", "Hash", "value # kept"},
        {"Acquisition", "Empty", ""},
        {"Acquisition", "Duplicate", "first"},
        {"Acquisition", "Later", "continued"},
        {"display", "THEME", "dark"},
        {"Display", "ExternalProgram", "Empty"},
        {"Acquisition", "Theme", "Empty"},
        {"Acquisition", "a comment that looks like a key", "Empty"},
        {"Acquisition", "no equals sign here", "Empty"},
        {"Missing", "ExternalProgram", "Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(Read(c.section, c.key), c.expected);
    }
}

TEST_F(GetIniStringTest, SmallBuffersGetACutTerminatedValue) {
    ScopedEnvironment ini("ORVANTIS_INI", WriteSettings("[Acquisition]\nExternalProgram=DummyMS\n"));
    // DummyMS has seven characters, so 8 is the smallest size that holds it whole with its
    // terminator; size 1 has room for the terminator alone.
    EXPECT_EQ(Read("Acquisition", "ExternalProgram", "Empty", 4), "Dum");
    EXPECT_EQ(Read("Acquisition", "ExternalProgram", "Empty", 1), "");
    EXPECT_EQ(Read("Acquisition", "ExternalProgram", "Empty", 8), "DummyMS");
    // The default is cut in the same way as a value found in the file.
    EXPECT_EQ(Read("Acquisition", "Missing", "Default", 3), "De");

    // Called directly, because Read expects a terminator that a zero-sized or null buffer cannot
    // get.
    char untouched[4] = "abc";
    EXPECT_EQ(GetIniString("Acquisition", "ExternalProgram", "Empty", untouched, 0), 0u);
    EXPECT_STREQ(untouched, "abc");
    EXPECT_EQ(GetIniString("Acquisition", "ExternalProgram", "Empty", nullptr, 10), 0u);
}

TEST_F(GetIniStringTest, MissingFileOrArgumentsGiveTheDefault) {
    {
        ScopedEnvironment ini("ORVANTIS_INI", (m_directory / "absent.ini").string());
        EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "Empty");
        // A null default counts as an empty text.
        EXPECT_EQ(Read("Acquisition", "ExternalProgram", nullptr), "");
    }
    {
        ScopedEnvironment ini("ORVANTIS_INI", m_directory.string());
        EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "Empty") << "a folder is no settings file";
    }
    // This file does hold the key, so the default in the next two lookups comes from the null
    // argument.
    ScopedEnvironment ini("ORVANTIS_INI", WriteSettings("[Acquisition]\nExternalProgram=DummyMS\n"));
    EXPECT_EQ(Read(nullptr, "ExternalProgram"), "Empty");
    EXPECT_EQ(Read("Acquisition", nullptr), "Empty");
}

TEST_F(GetIniStringTest, ASettingsPathThatNamesNoRegularFileGivesTheDefaultAtOnce) {
    const std::string fifo = (m_directory / "fifo.ini").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = WriteSettings("[Acquisition]\nExternalProgram=Huge\n", "huge.ini");
    // One byte over the limit. The file grows with zero bytes behind a valid entry, so its size is
    // the reason that Huge is not found.
    fs::resize_file(huge, IniFile::maxFileSize + 1);
    const std::pair<std::string, const char*> cases[] = {
        {fifo, "is not a regular file"},        // without a writer, a plain open waits for one for ever
        {"/dev/zero", "is not a regular file"}, // never ends
        {m_directory.string(), "is not a regular file"},
        {huge, "is larger than 1048576 bytes"},
    };
    for (const auto& [path, reason] : cases) {
        ScopedEnvironment ini("ORVANTIS_INI", path);
        EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "Empty") << path;
        // GetIniString gives the default without telling why, so Load is called as well to see the
        // reason.
        std::string why;
        EXPECT_FALSE(IniFile::Load(path, why)) << path;
        EXPECT_THAT(why, ::testing::HasSubstr(reason));
    }
}

TEST_F(GetIniStringTest, TheFileIsReadAfreshAtEveryCall) {
    const std::string path = WriteSettings("[Acquisition]\nExternalProgram=First\n");
    ScopedEnvironment ini("ORVANTIS_INI", path);
    EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "First");
    // The path and the variable stay the same and the contents alone change, so a value kept from
    // the first call would show up as First.
    WriteSettings("[Acquisition]\nExternalProgram=Second\n");
    EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "Second");
}

TEST_F(GetIniStringTest, SettingsFileFollowsTheEnvironment) {
    // HOME stays set throughout: XDG_CONFIG_HOME wins over it, and ORVANTIS_INI wins over both. No
    // file is needed, as only the path is compared.
    ScopedEnvironment home("HOME", "/home/someone");
    {
        ScopedEnvironment ini("ORVANTIS_INI", std::nullopt);
        ScopedEnvironment config("XDG_CONFIG_HOME", "/config");
        EXPECT_EQ(HostSettingsFile::Path(), "/config/orvantis/orvantis.ini");
    }
    {
        ScopedEnvironment ini("ORVANTIS_INI", std::nullopt);
        ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(HostSettingsFile::Path(), "/home/someone/.config/orvantis/orvantis.ini");
    }
    ScopedEnvironment ini("ORVANTIS_INI", "/etc/orvantis/site.ini");
    ScopedEnvironment config("XDG_CONFIG_HOME", "/config");
    EXPECT_EQ(HostSettingsFile::Path(), "/etc/orvantis/site.ini");
}

TEST_F(GetIniStringTest, XdgConfigHomeLocatesTheDefaultFile) {
    // The folder must exist first, because ofstream creates a file but not its folder.
    fs::create_directories(m_directory / "orvantis");
    WriteSettings("[Acquisition]\nExternalProgram=FromConfigHome\n", "orvantis/orvantis.ini");
    // A value inherited from the caller's environment would take precedence over XDG_CONFIG_HOME.
    ScopedEnvironment ini("ORVANTIS_INI", std::nullopt);
    ScopedEnvironment config("XDG_CONFIG_HOME", m_directory.string());
    EXPECT_EQ(Read("Acquisition", "ExternalProgram"), "FromConfigHome");
}

} // namespace
