/*
 * Exercises the key object that callers use on top of the installed registry: it is opened or
 * created by hive and path, reads and writes typed values, and reaches subkeys relative to itself.
 * Every operation goes to the registry installed at that moment, since a key refers to its place
 * by path. The fixture installs an empty one per test.
 */
#include "platform/system/RegistryKey.h"

#include "InstalledMemoryRegistry.h"
#include "RegistryTestHive.h"
#include "platform/system/Registry.h"
#include "platform/system/RegistryError.h"

#include <gtest/gtest.h>

namespace {

class RegistryKeyTest : public testing::Test {
protected:
    InstalledMemoryRegistry m_registry;
};

TEST_F(RegistryKeyTest, OpenFindsOnlyExistingKeys) {
    EXPECT_FALSE(RegistryKey::Open(Machine, "Inlets\\InletKernel"));
    RegistryKey::Create(Machine, "Inlets\\InletKernel");
    const std::optional<RegistryKey> key = RegistryKey::Open(Machine, "inlets\\INLETKERNEL");
    ASSERT_TRUE(key);
    // The key keeps the path as the caller spelled it, not the spelling stored at creation.
    EXPECT_EQ(key->Path().Text(), "inlets\\INLETKERNEL");
    EXPECT_TRUE(RegistryKey::Open(Machine, "Inlets"));
}

TEST_F(RegistryKeyTest, TypedReadsAreEmptyForAbsentValuesAndOtherTypes) {
    const RegistryKey key = RegistryKey::Create(Machine, "Configuration");
    key.WriteInteger("Gradient", 0);
    key.WriteText("Syringe Size", "25");
    key.WriteBinary("Loop Volume", {1, 2, 3});

    // A stored zero comes back as a value; only an absent or differently typed one is empty.
    EXPECT_EQ(key.ReadInteger("Gradient"), DWORD{0});
    EXPECT_EQ(key.ReadText("syringe size"), "25");
    EXPECT_EQ(key.ReadBinary("Loop Volume"), (RegistryValue::Bytes{1, 2, 3}));
    EXPECT_FALSE(key.ReadInteger("Missing"));
    // The text "25" is not converted to a number: a typed read matches the stored type or gives
    // nothing.
    EXPECT_FALSE(key.ReadInteger("Syringe Size"));
    EXPECT_FALSE(key.ReadText("Gradient"));
    EXPECT_FALSE(key.ReadBinary("Syringe Size"));
}

TEST_F(RegistryKeyTest, SubkeysAreReachedRelativeToTheirKey) {
    const RegistryKey control = RegistryKey::Create(Machine, "Inlets\\InletKernel\\CorvanMirelControl");
    // The subkey object is a temporary, but what it wrote stays in the registry and is read below
    // through the full path.
    control.CreateSubkey("Configuration").WriteInteger("Gradient", 4);
    control.CreateSubkey("Communications");

    EXPECT_EQ(control.SubkeyNames(), (std::vector<std::string>{"Communications", "Configuration"}));
    EXPECT_EQ(RegistryKey::Open(Machine, "Inlets\\InletKernel\\CorvanMirelControl\\Configuration")
                  ->ReadInteger("Gradient"),
              DWORD{4});
    EXPECT_FALSE(control.OpenSubkey("Missing"));
    EXPECT_TRUE(control.DeleteSubkey("Configuration"));
    EXPECT_FALSE(control.OpenSubkey("Configuration"));
    // Deleting the top key takes everything under it, including the key that control still refers
    // to.
    EXPECT_TRUE(RegistryKey::Delete(Machine, "Inlets"));
    EXPECT_FALSE(RegistryKey::Open(Machine, "Inlets\\InletKernel"));
}

TEST_F(RegistryKeyTest, ValuesCanBeListedAndDeleted) {
    const RegistryKey key = RegistryKey::Create(Machine, "K");
    key.WriteInteger("b", 1);
    key.WriteInteger("A", 2);
    EXPECT_EQ(key.ValueNames(), (std::vector<std::string>{"A", "b"}));
    EXPECT_TRUE(key.DeleteValue("B"));
    EXPECT_FALSE(key.DeleteValue("B"));
    EXPECT_EQ(key.ValueNames(), std::vector<std::string>{"A"});
}

TEST_F(RegistryKeyTest, AMalformedPathIsAnErrorNotAMissingKey) {
    // Two ways to be malformed: an empty name between two backslashes, and a name of 256
    // characters where 255 is the longest allowed.
    for (const std::string& path :
         {std::string("Inlets\\\\InletKernel"), "Inlets\\" + std::string(256, 'x')}) {
        try {
            RegistryKey::Open(Machine, path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const RegistryError& error) {
            EXPECT_EQ(error.GetKind(), RegistryError::Kind::InvalidArgument);
            // The message has to quote the offending path so that whoever reads it can find the
            // bad setting.
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST_F(RegistryKeyTest, KeysFollowTheInstalledRegistry) {
    const RegistryKey key = RegistryKey::Create(Machine, "K");
    key.WriteInteger("Value", 1);
    // Install returns the registry it replaces. Holding on to it keeps the first value alive while
    // the same key object works on the empty second one.
    std::unique_ptr<RegistryBackend> first = Registry::Install(std::make_unique<MemoryRegistryBackend>());
    EXPECT_FALSE(key.ReadInteger("Value"));
    key.WriteInteger("Value", 2);
    // Putting the first registry back hands over the second, which is then asked directly whether
    // it received the 2.
    std::unique_ptr<RegistryBackend> second = Registry::Install(std::move(first));
    EXPECT_EQ(key.ReadInteger("Value"), DWORD{1});
    EXPECT_EQ(second->ReadValue(Machine, key.Path(), "Value"), RegistryValue(DWORD{2}));
}

} // namespace
