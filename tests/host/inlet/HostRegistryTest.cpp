/*
 * Checks the path-based registry access: a path is split into a key below the host's root and a
 * value name, then read or written with a typed overload. Most tests write through
 * WriteRegistryPath and read back through ReadRegistryPath. The fixture's registry stands behind
 * both, and RegistryKey is used directly where the stored form itself matters. Failures are
 * reported by the return value and leave the caller's variable alone.
 */
#include "host/inlet/HostRegistry.h"

#include "platform/system/RegistryKey.h"
#include "tests/host/inlet/MemoryRegistry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class HostRegistryTest : public MemoryRegistry {};

// The path is relative to the host root, and its last part names a value, not a key.
// ConfigurationKey below is the full key that the same path leads to.
const char* const GradientPath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient";
const char* const ConfigurationKey =
    "SOFTWARE\\Orvantis\\Inlets\\InletKernel\\CorvanMirelControl\\Configuration";

// Locate works on the text alone, so this test needs no registry fixture. A path without a
// backslash, such as "Syringe Size", names a value directly under the root key.
TEST(HostRegistryLocate, SplitsAtTheLastBackslash) {
    struct Case {
        const char* path;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {GradientPath, ConfigurationKey, "Gradient"},
        {"Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient\\SampleHeater",
         "SOFTWARE\\Orvantis\\Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient",
         "SampleHeater"},
        {"Inlets\\InletKernel\\GPIBComms\\PUMP\\Address",
         "SOFTWARE\\Orvantis\\Inlets\\InletKernel\\GPIBComms\\PUMP", "Address"},
        {"Syringe Size", "SOFTWARE\\Orvantis", "Syringe Size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto location = HostRegistry::Locate(c.path);
        ASSERT_TRUE(location);
        EXPECT_EQ(location->key, c.key);
        EXPECT_EQ(location->value, c.value);
    }
    EXPECT_FALSE(HostRegistry::Locate(""));
    EXPECT_FALSE(HostRegistry::Locate(nullptr));
    // An empty part is refused wherever it stands: as the value name at the end, at the start, or
    // between two backslashes.
    for (const char* path : {"Inlets\\InletKernel\\", "\\Inlets\\Value", "Inlets\\\\Value"})
        EXPECT_FALSE(HostRegistry::Locate(path)) << path;
}

TEST_F(HostRegistryTest, ValuesOfEveryTypeRoundTripUnderTheHostRoot) {
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 4));
    // This is 2.4 held as a float and widened to double. The exact comparison below shows that no
    // digits are lost on the way through the registry.
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Loop Volume", 2.4000000953674316));
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Syringe Size", "25"));

    int mode = 0;
    double volume = 0.0;
    CString syringe;
    EXPECT_TRUE(ReadRegistryPath(GradientPath, mode));
    EXPECT_TRUE(ReadRegistryPath("Inlets\\Configuration\\Loop Volume", volume));
    EXPECT_TRUE(ReadRegistryPath("Inlets\\Configuration\\Syringe Size", syringe));
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(volume, 2.4000000953674316);
    EXPECT_EQ(syringe, "25");

    // Reading past the path functions confirms the full key and the local machine hive, which a
    // matching error in writer and reader would hide.
    const auto key = RegistryKey::Open(RegistryHive::LocalMachine, ConfigurationKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadInteger("Gradient"), 4u);
}

TEST_F(HostRegistryTest, AValueAndAKeyOfTheSameNameLiveSideBySide) {
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 2));
    // Here "Gradient" is a key holding SampleHeater, while the write above made it a value of the
    // Configuration key. The registry keeps the two kinds of name apart, so neither may overwrite
    // the other.
    ASSERT_TRUE(WriteRegistryPath(
        "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient\\SampleHeater", 1));
    int mode = 0;
    int heater = 0;
    EXPECT_TRUE(ReadRegistryPath(GradientPath, mode));
    EXPECT_TRUE(ReadRegistryPath(
        "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient\\SampleHeater", heater));
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(heater, 1);
}

TEST_F(HostRegistryTest, MissingValuesAndOtherTypesLeaveTheVariableAsItWas) {
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Number", 7));
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Text", "7"));
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Real", 7.0));
    // Four bytes under a binary value: the right kind of storage for a real, but half the length
    // of a double.
    RegistryKey::Create(RegistryHive::LocalMachine, "SOFTWARE\\Orvantis\\Inlets")
        .WriteBinary("Short", {1, 2, 3, 4});

    // These starting values differ from what was stored, so a read that fails but still writes to
    // its variable would show up at the end.
    int integer = -1;
    double real = -1.0;
    CString text = "unchanged";
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Missing", integer));
    EXPECT_FALSE(ReadRegistryPath("Missing\\Key\\Value", real));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Missing", text));
    // Types are not converted: the text "7" is no integer, even though it would parse as one.
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Text", integer));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Real", integer));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Number", real));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Short", real)) << "only 8 bytes hold a real";
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Number", text));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Real", text));
    EXPECT_EQ(integer, -1);
    EXPECT_EQ(real, -1.0);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(HostRegistryTest, PathsMatchWithoutRegardToCase) {
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 3));
    int mode = 0;
    EXPECT_TRUE(ReadRegistryPath("INLETS\\inletkernel\\CorvanMirelControl\\CONFIGURATION\\gradient", mode));
    EXPECT_EQ(mode, 3);
}

TEST_F(HostRegistryTest, NegativeIntegersSurvive) {
    // Registry integers are unsigned 32-bit numbers, in which -12 is the pattern 0xFFFFFFF4, so
    // the sign has to be restored on reading.
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Offset", -12));
    int value = 0;
    EXPECT_TRUE(ReadRegistryPath("Inlets\\Offset", value));
    EXPECT_EQ(value, -12);
}

TEST_F(HostRegistryTest, HivesAreKeptApartAndUnknownHivesRefused) {
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Value", 1, HKEY_CURRENT_USER));
    int value = 0;
    // Without a hive argument the local machine is read, where this value was not written.
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Value", value));
    EXPECT_TRUE(ReadRegistryPath("Inlets\\Value", value, HKEY_CURRENT_USER));
    // An arbitrary handle that matches none of the predefined hives.
    const HKEY unknown = reinterpret_cast<HKEY>(std::uintptr_t{0x1234});
    EXPECT_FALSE(WriteRegistryPath("Inlets\\Value", 1, unknown));
    EXPECT_FALSE(ReadRegistryPath("Inlets\\Value", value, unknown));
}

TEST_F(HostRegistryTest, MalformedPathsFailWithoutThrowing) {
    int value = 5;
    for (const char* path : {"Inlets\\\\Value", "", "Inlets\\", static_cast<const char*>(nullptr)}) {
        // The trace message needs readable text, so the null path is given a name here.
        SCOPED_TRACE(path != nullptr ? path : "null");
        EXPECT_FALSE(WriteRegistryPath(path, 1));
        EXPECT_FALSE(ReadRegistryPath(path, value));
    }
    // The cast selects the text overload: the path is good, and it is the null text that must be
    // refused.
    EXPECT_FALSE(WriteRegistryPath("Inlets\\Value", static_cast<LPCTSTR>(nullptr)));
    EXPECT_EQ(value, 5);
}

} // namespace
