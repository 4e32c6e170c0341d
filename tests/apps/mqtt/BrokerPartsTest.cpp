// Topic names, secret files and broker settings: what a hostile name, file or value cannot do.

#include "apps/broker/BrokerSettings.h"
#include "apps/broker/SecretFile.h"
#include "apps/broker/TopicNames.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// One text with two expected answers, since the rules differ: a prefix may have several levels, an
// instrument name is exactly one.
struct NameCase {
    const char* text;
    bool prefix;
    bool instrument;
};

class TopicNameTest : public ::testing::TestWithParam<NameCase> {};

// In MQTT, + and # are wildcards and / separates levels. In a name they would change which topics
// a subscription covers or how many levels a topic has.
TEST_P(TopicNameTest, WildcardsSlashesAndEmptyLevelsAreRefused) {
    EXPECT_EQ(TopicNames::IsValidPrefix(GetParam().text), GetParam().prefix);
    EXPECT_EQ(TopicNames::IsValidInstrument(GetParam().text), GetParam().instrument);
}

// No name generator is given, so GoogleTest numbers the cases from 0 in this order, and the number
// in a failure is the position in this list.
INSTANTIATE_TEST_SUITE_P(Names, TopicNameTest,
                         ::testing::Values(NameCase{"corvan/lab", true, false}, NameCase{"LC-1", true, true},
                                           NameCase{"", false, false}, NameCase{"lab/#", false, false},
                                           NameCase{"lab/+/x", false, false}, NameCase{"LC+1", false, false},
                                           NameCase{"/lab", false, false}, NameCase{"lab//x", false, false},
                                           NameCase{"lab/", false, false}, NameCase{"LC\n1", false, false}));

TEST(TopicNamesTest, AnInstrumentNameIsAtMostOneLevelOf64Characters) {
    EXPECT_TRUE(TopicNames::IsValidInstrument(std::string(64, 'x')));
    EXPECT_FALSE(TopicNames::IsValidInstrument(std::string(65, 'x')));
}

TEST(TopicNamesTest, TopicsAreBuiltAndReadBack) {
    // The instrument and the kind are each one level after the prefix, which is what lets Parse
    // take the topic apart again without doubt.
    const std::string topic = TopicNames::Topic("corvan/lab", "LC-1", TopicNames::Kind::Event);
    EXPECT_EQ(topic, "corvan/lab/LC-1/event");
    const auto parsed = TopicNames::Parse("corvan/lab", topic);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->instrument, "LC-1");
    EXPECT_EQ(parsed->kind, TopicNames::Kind::Event);
    // A + stands for exactly one level, so two of them cover every instrument and every kind under
    // the prefix and nothing deeper.
    EXPECT_EQ(TopicNames::Everything("corvan/lab"), "corvan/lab/+/+");
    // The first topic begins with the same characters as the prefix but goes on within the level,
    // so a plain comparison of the beginning is not enough. The others have a level too few or too
    // many, an unknown kind, an empty instrument or another prefix.
    for (const char* other : {"corvan/labx/LC-1/status", "corvan/lab/LC-1", "corvan/lab/LC-1/status/x",
                              "corvan/lab/LC-1/other", "corvan/lab//status", "other/LC-1/status"})
        EXPECT_FALSE(TopicNames::Parse("corvan/lab", other)) << other;
}

class SecretFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content, mode_t mode) {
        const std::string path = m_folder.File(name);
        // The stream closes at the end of this statement. The mode is set afterwards because the
        // umask would change it at creation, and so that a 0400 file can still be written first.
        std::ofstream(path) << content;
        ::chmod(path.c_str(), mode);
        return path;
    }
    TemporaryFolder m_folder;
};

// Both 0600 and 0400 are accepted, so the owner need not have write permission. The line ending is
// removed whether it is \n or \r\n, since a leftover \r would become part of the password.
TEST_F(SecretFileTest, APrivateFileGivesItsFirstLine) {
    std::string reason;
    EXPECT_EQ(SecretFile::ReadFirstLine(Write("pw", "s3cret\nsecond\n", 0600), reason), "s3cret");
    EXPECT_EQ(SecretFile::ReadFirstLine(Write("pw2", "crlf\r\n", 0400), reason), "crlf");
}

TEST_F(SecretFileTest, FilesOthersMayReadOrThatAreNoFilesAreRefusedWithoutShowingTheSecret) {
    const std::string readable = Write("open", "topsecret\n", 0644);
    const std::string link = m_folder.File("link");
    // The link's target is a private file with mode 0600 that would be accepted by itself, so only
    // the link can be the cause of the refusal.
    std::filesystem::create_symlink(Write("target", "topsecret\n", 0600), link);
    std::filesystem::create_directory(m_folder.File("dir"));
    const std::string huge = Write("huge", std::string(SecretFile::MaxSize + 1, 'x'), 0600);
    // Each reason has to name the path, so the user can find the file, but must not quote its
    // content, since such messages tend to end up in logs.
    for (const std::string& path : {readable, link, m_folder.File("dir"), huge, m_folder.File("missing")}) {
        std::string reason;
        EXPECT_FALSE(SecretFile::ReadFirstLine(path, reason)) << path;
        EXPECT_NE(reason.find(path), std::string::npos) << reason;
        EXPECT_EQ(reason.find("topsecret"), std::string::npos) << reason;
    }
    // Both functions must refuse the link with the same words, so a check made beforehand and the
    // reading itself cannot disagree.
    for (const bool reading : {true, false}) {
        std::string reason;
        EXPECT_FALSE(reading ? SecretFile::ReadFirstLine(link, reason).has_value()
                             : SecretFile::IsPrivate(link, reason));
        EXPECT_NE(reason.find("symbolic link, which is not accepted"), std::string::npos) << reason;
    }
    std::string reason;
    EXPECT_FALSE(SecretFile::IsPrivate(readable, reason));
    // The message holds both the mode that was found, 0644, and the one to set, 0600.
    EXPECT_NE(reason.find("0644"), std::string::npos) << reason;
    EXPECT_NE(reason.find("0600"), std::string::npos) << "the message says what to do: " << reason;
}

TEST(BrokerSettingsTest, ValuesOutOfRangeAreRefusedAndThePasswordIsNeverDescribed) {
    struct Case {
        std::string address;
        int port;
        std::string user;
        std::string password;
        bool ok;
    };
    // Ports 0 and 65536 lie just outside the range of a TCP port. The last case has a password
    // without a user and is refused, while both empty are accepted.
    for (const Case& c : {Case{"broker.lab", 1883, "", "", true}, Case{"", 1883, "", "", false},
                          Case{"a b", 1883, "", "", false}, Case{"broker", 0, "", "", false},
                          Case{"broker", 65536, "", "", false}, Case{"broker", 8883, "lc", "pw", true},
                          Case{"broker", 8883, "", "pw", false}}) {
        BrokerSettings settings;
        settings.address = c.address;
        settings.port = c.port;
        settings.user = c.user;
        settings.password = c.password;
        std::string reason;
        EXPECT_EQ(settings.Check(reason), c.ok) << c.address << ":" << c.port << " " << reason;
        // An empty text is found at position 0 of any string, so the search says something only
        // when there is a password.
        if (!c.password.empty()) {
            EXPECT_EQ(settings.Describe().find(c.password), std::string::npos);
        }
    }
}

TEST(BrokerSettingsTest, ACaFileMustBeAReadableFile) {
    TemporaryFolder folder;
    BrokerSettings settings;
    settings.address = "broker";
    // The folder exists, so a check that only asks for existence would accept it. It has to be a
    // file.
    settings.caFile = folder.Path().string();
    std::string reason;
    EXPECT_FALSE(settings.Check(reason));
    settings.caFile = folder.File("ca.pem");
    // One header line is enough for Check, so it looks at the file and not at the certificate in
    // it. A broken certificate shows up only when connecting.
    std::ofstream(settings.caFile) << "-----BEGIN CERTIFICATE-----\n";
    EXPECT_TRUE(settings.Check(reason)) << reason;
    EXPECT_NE(settings.Describe().find("TLS"), std::string::npos);
}

} // namespace
