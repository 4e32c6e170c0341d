// The configuration store against an empty in-memory registry, and across processes on one SQLite file.

#include "config/ConfigurationStore.h"

#include "host/inlet/HostRegistry.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"
#include "platform/system/SqliteRegistryBackend.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// These tests call the configuration store's getters and setters and check the result through
// direct registry reads and writes on the same paths, so a mistake made alike in a getter and its
// setter would still show. Each fixture test begins with an empty in-memory registry, which makes
// absent values and their defaults testable. The path and quote tests are plain text functions and
// need no registry. The last test puts the registry in a SQLite file and lets a forked child
// change it between two reads by the parent.
const char* const GradientPath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient";
const char* const SampleHeaterPath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient\\SampleHeater";
const char* const PlateFeederPath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\RoboticPlateFeeder";
const char* const MicroDumperPath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\MicroDumper";
const char* const SyringeSizePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Syringe Size";
const char* const LoopVolumePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Loop Volume";
const char* const BufferVolumePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Buffer Volume";
const char* const NeedleTubingVolumePath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Needle Tubing Volume";
const char* const CommPortPath = "Inlets\\InletKernel\\CorvanMirelControl\\Communications\\Comm Port";
const char* const PumpGpibAddressPath = "Inlets\\InletKernel\\GPIBComms\\PUMP\\Address";

// The value read is dropped, as only the success of the read matters. Going straight to the
// registry, and not through a getter, keeps the check from storing a default itself.
bool IntegerExists(const char* path) {
    int value = 0;
    return ReadRegistryPath(path, value) != FALSE;
}

bool RealExists(const char* path) {
    double value = 0.0;
    return ReadRegistryPath(path, value) != FALSE;
}

class ConfigurationStoreTest : public ::testing::Test {
protected:
    // The backend is global to the process, so the one replaced is kept and put back in TearDown.
    // Otherwise one test's values would be visible to the next.
    void SetUp() override { m_previous = Registry::Install(std::make_unique<MemoryRegistryBackend>()); }
    void TearDown() override { Registry::Install(std::move(m_previous)); }

private:
    std::unique_ptr<RegistryBackend> m_previous;
};

TEST_F(ConfigurationStoreTest, UnconfiguredGradientModeIsTernaryAndIsStored) {
    // This read is also a write: with no mode stored, the getter returns 3 and stores it. The
    // direct read has to come second, because before the call the path is empty.
    EXPECT_EQ(GetGradientMode(), 3);

    int stored = 0;
    ASSERT_TRUE(ReadRegistryPath(GradientPath, stored));
    EXPECT_EQ(stored, 3);
}

TEST_F(ConfigurationStoreTest, UnconfiguredOptionFlagsAreZeroAndStayAbsent) {
    EXPECT_EQ(GetSampleHeaterConfig(), 0);
    EXPECT_EQ(GetPlateFeederConfig(), 0);
    EXPECT_EQ(GetMicroDumperConfig(), 0);

    // Unlike the gradient mode, these getters leave a missing value missing. The checks follow the
    // calls, so they would catch a getter that stored its 0.
    EXPECT_FALSE(IntegerExists(SampleHeaterPath));
    EXPECT_FALSE(IntegerExists(PlateFeederPath));
    EXPECT_FALSE(IntegerExists(MicroDumperPath));
}

TEST_F(ConfigurationStoreTest, UnconfiguredUserConfigurationGivesDefaultsAndWritesNothing) {
    // The starting values differ from the defaults, so an output that the getter failed to set
    // would be noticed.
    CString syringe = "unchanged";
    float loop = -1.0f, buffer = -1.0f, needle = -1.0f;
    GetUserConfiguration(syringe, loop, buffer, needle);

    EXPECT_EQ(syringe.GetStdString(), "25");
    EXPECT_EQ(loop, 1.0f);
    EXPECT_EQ(buffer, 2.0f);
    EXPECT_EQ(needle, 2.4f);
    // Widening shows the exact double behind 2.4f. The same number is expected in the registry
    // when this volume is stored.
    EXPECT_EQ(static_cast<double>(needle), 2.4000000953674316);

    CString text;
    EXPECT_FALSE(ReadRegistryPath(SyringeSizePath, text));
    EXPECT_FALSE(RealExists(LoopVolumePath));
    EXPECT_FALSE(RealExists(BufferVolumePath));
    EXPECT_FALSE(RealExists(NeedleTubingVolumePath));
}

// Pairs a path with the getter that reads it, so one loop can cover getters for different values.
struct StoredIntegerCase {
    const char* path;
    int stored;
    std::function<int()> read;
};

TEST_F(ConfigurationStoreTest, StoredIntegersAreReturnedAsStoredWithoutRangeTest) {
    // 7, 0, 5 and -1 come back as they are, so a caller cannot count on a getter to limit the
    // range. Even a gradient mode of 0 counts as stored and is not replaced by the default 3. The
    // three gradient rows overwrite one another on the same path.
    const StoredIntegerCase cases[] = {
        {GradientPath, 7, GetGradientMode},         {GradientPath, 1, GetGradientMode},
        {GradientPath, 0, GetGradientMode},         {SampleHeaterPath, 1, GetSampleHeaterConfig},
        {PlateFeederPath, 5, GetPlateFeederConfig}, {MicroDumperPath, -1, GetMicroDumperConfig},
    };
    for (const StoredIntegerCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " = " + std::to_string(c.stored));
        ASSERT_TRUE(WriteRegistryPath(c.path, c.stored));
        EXPECT_EQ(c.read(), c.stored);
        int stored = 0;
        ASSERT_TRUE(ReadRegistryPath(c.path, stored));
        EXPECT_EQ(stored, c.stored) << "a stored value is never rewritten";
    }
}

TEST_F(ConfigurationStoreTest, SetGradientModeWritesTheMode) {
    SetGradientMode(4);
    int stored = 0;
    ASSERT_TRUE(ReadRegistryPath(GradientPath, stored));
    EXPECT_EQ(stored, 4);
    EXPECT_EQ(GetGradientMode(), 4);
}

TEST_F(ConfigurationStoreTest, UserConfigurationIsStoredAsTextAndWidenedDoubles) {
    // 5.5 is exact in binary, while 0.1f and 2.4f are not. The registry then holds the widened
    // floats, not the doubles 0.1 and 2.4, and narrowing them on the way back gives the same
    // floats again.
    SetUserConfiguration("100", 5.5f, 0.1f, 2.4f);

    CString syringe;
    double loop = 0.0, buffer = 0.0, needle = 0.0;
    ASSERT_TRUE(ReadRegistryPath(SyringeSizePath, syringe));
    ASSERT_TRUE(ReadRegistryPath(LoopVolumePath, loop));
    ASSERT_TRUE(ReadRegistryPath(BufferVolumePath, buffer));
    ASSERT_TRUE(ReadRegistryPath(NeedleTubingVolumePath, needle));
    EXPECT_EQ(syringe.GetStdString(), "100");
    EXPECT_EQ(loop, 5.5);
    EXPECT_EQ(buffer, static_cast<double>(0.1f));
    EXPECT_EQ(needle, 2.4000000953674316);

    CString readSyringe;
    float readLoop = 0, readBuffer = 0, readNeedle = 0;
    GetUserConfiguration(readSyringe, readLoop, readBuffer, readNeedle);
    EXPECT_EQ(readSyringe.GetStdString(), "100");
    EXPECT_EQ(readLoop, 5.5f);
    EXPECT_EQ(readBuffer, 0.1f);
    EXPECT_EQ(readNeedle, 2.4f);
}

TEST_F(ConfigurationStoreTest, EachUserValueFallsBackOnItsOwn) {
    // Only the buffer volume is stored, so the getter must return 7.25 beside the defaults 25, 1.0
    // and 2.4. One missing value does not make it drop the others.
    ASSERT_TRUE(WriteRegistryPath(BufferVolumePath, 7.25));
    CString syringe;
    float loop = 0, buffer = 0, needle = 0;
    GetUserConfiguration(syringe, loop, buffer, needle);
    EXPECT_EQ(syringe.GetStdString(), "25");
    EXPECT_EQ(loop, 1.0f);
    EXPECT_EQ(buffer, 7.25f);
    EXPECT_EQ(needle, 2.4f);
}

TEST_F(ConfigurationStoreTest, MissingCommsValuesLeaveTheCallersValues) {
    // Both arguments serve as input and output. The store has no default for them, so a caller
    // must set them before the call or be left with its own starting values.
    int gpibAddress = 12, commPort = 3;
    GetCommsConfiguration(gpibAddress, commPort);
    EXPECT_EQ(gpibAddress, 12);
    EXPECT_EQ(commPort, 3);
    EXPECT_FALSE(IntegerExists(PumpGpibAddressPath));
    EXPECT_FALSE(IntegerExists(CommPortPath));

    // With only the port present, the port changes from 3 to 2 and the address stays 12, so the
    // two are looked up independently.
    ASSERT_TRUE(WriteRegistryPath(CommPortPath, 2));
    GetCommsConfiguration(gpibAddress, commPort);
    EXPECT_EQ(gpibAddress, 12);
    EXPECT_EQ(commPort, 2);
}

TEST_F(ConfigurationStoreTest, TheDetectorsGpibAddressIsReadFromItsOwnKeyAndNeverWritten) {
    const char* const detectorPath = "Inlets\\InletKernel\\GPIBComms\\DETECTOR\\Address";
    EXPECT_EQ(GetDetectorGpibAddress(), 1);
    EXPECT_FALSE(IntegerExists(detectorPath));
    // The 7 goes to the pump's key. The detector still reads its default 1, and changes only when
    // its own key is written.
    SetCommsConfiguration(7, 2);
    EXPECT_EQ(GetDetectorGpibAddress(), 1) << "the pump's address is not the detector's";
    ASSERT_TRUE(WriteRegistryPath(detectorPath, 12));
    EXPECT_EQ(GetDetectorGpibAddress(), 12);
}

TEST_F(ConfigurationStoreTest, CommsConfigurationIsStoredForThePump) {
    SetCommsConfiguration(9, 4);
    int stored = 0;
    ASSERT_TRUE(ReadRegistryPath(PumpGpibAddressPath, stored));
    EXPECT_EQ(stored, 9);
    ASSERT_TRUE(ReadRegistryPath(CommPortPath, stored));
    EXPECT_EQ(stored, 4);

    int gpibAddress = 0, commPort = 0;
    GetCommsConfiguration(gpibAddress, commPort);
    EXPECT_EQ(gpibAddress, 9);
    EXPECT_EQ(commPort, 4);
}

TEST(GpibAddressPath, IsBuiltFromTheInstrumentKeyOnly) {
    const struct {
        const char* name;
        const char* key;
        const char* path;
    } cases[] = {
        {"CorvanMirel", "PUMP", "Inlets\\InletKernel\\GPIBComms\\PUMP\\Address"},
        {"", "AUTOSAMPLER", "Inlets\\InletKernel\\GPIBComms\\AUTOSAMPLER\\Address"},
        {"CorvanMirel", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.key);
        EXPECT_EQ(GetGpibAddressPath(c.name, c.key).GetStdString(), c.path);
    }
}

// One quote is taken from each end and no more, so two quotes around a word on both sides leave
// one on both sides. Quotes inside the text stay. A text of a single quote is both start and end,
// and must become empty without a second removal.
TEST(StripQuotes, RemovesAtMostOneQuoteAtEachEnd) {
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"\"C:\\Methods\\run.mth\"", "C:\\Methods\\run.mth"},
        {"\"leading", "leading"},
        {"trailing\"", "trailing"},
        {"\"", ""},
        {"\"\"", ""},
        {"", ""},
        {"\"\"twice\"\"", "\"twice\""},
        {"in\"side", "in\"side"},
        {"\"in\"side\"", "in\"side"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CString text = c.text;
        StripQuotes(text);
        EXPECT_EQ(text.GetStdString(), c.stripped);
    }
}

// Another process writes through its own registry object on the same file; this process's next read
// sees it, because nothing is cached.
TEST(ConfigurationAcrossProcesses, ValuesWrittenByOneProcessAreSeenByTheNextReadOfAnother) {
    // The process id in the folder name keeps test runs going on at the same time from sharing a
    // file.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("config-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "registry.sqlite3").string();
    std::unique_ptr<RegistryBackend> previous =
        Registry::Install(std::make_unique<SqliteRegistryBackend>(file));

    // The parent reads everything once before the fork. A store that cached values would then hold
    // the old ones and fail the later checks. This read also stores mode 3 in the file.
    EXPECT_EQ(GetGradientMode(), 3);
    CString syringe;
    float loop = 0, buffer = 0, needle = 0;
    GetUserConfiguration(syringe, loop, buffer, needle);
    ASSERT_EQ(syringe.GetStdString(), "25");

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens a backend of its own because a SQLite connection must not be used across
        // a fork.
        Registry::Install(std::make_unique<SqliteRegistryBackend>(file));
        SetGradientMode(2);
        SetUserConfiguration("50", 3.0f, 4.0f, 1.5f);
        SetCommsConfiguration(17, 2);
        // The result travels as the exit code, since a failed expectation in the child would not
        // reach the parent. _exit ends the child at once, without running the remaining tests or
        // the exit handlers it inherited.
        _exit(GetGradientMode() == 2 ? 0 : 1);
    }
    int status = 0;
    // Waiting makes sure the child has finished writing before the parent reads again, and the
    // exit code shows that the child could read its own mode back.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(GetGradientMode(), 2);
    GetUserConfiguration(syringe, loop, buffer, needle);
    EXPECT_EQ(syringe.GetStdString(), "50");
    EXPECT_EQ(loop, 3.0f);
    EXPECT_EQ(buffer, 4.0f);
    EXPECT_EQ(needle, 1.5f);
    int gpibAddress = 0, commPort = 0;
    GetCommsConfiguration(gpibAddress, commPort);
    EXPECT_EQ(gpibAddress, 17);
    EXPECT_EQ(commPort, 2);

    // The earlier registry goes back first, so the file's backend is no longer installed when the
    // folder is deleted.
    Registry::Install(std::move(previous));
    std::filesystem::remove_all(folder);
}

} // namespace
