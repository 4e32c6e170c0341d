// The behaviour every registry backend shares, run against each of them.

#include "RegistryTestHive.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/RegistryError.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test body below is compiled and run once for every backend in the type list, so a backend
// added there has to meet all of these expectations.
template <class Backend> class RegistryBackendTest : public testing::Test {
protected:
    std::unique_ptr<RegistryBackend> Make() {
        // The SQLite backend is given a database file inside the test's own folder, while any
        // other backend is default-constructed. With if constexpr the branch not chosen is not
        // instantiated, so a backend needs only the constructor its own branch calls.
        if constexpr (std::is_same_v<Backend, SqliteRegistryBackend>)
            return std::make_unique<SqliteRegistryBackend>(m_folder.File("registry.sqlite3"));
        else
            return std::make_unique<Backend>();
    }

    // Must stay declared before m_registry: Make uses the folder while m_registry is being
    // initialised, and reverse destruction order closes the backend before the folder goes away.
    TemporaryFolder m_folder;
    std::unique_ptr<RegistryBackend> m_registry = Make();
};

using Backends = testing::Types<MemoryRegistryBackend, SqliteRegistryBackend>;
TYPED_TEST_SUITE(RegistryBackendTest, Backends);

TYPED_TEST(RegistryBackendTest, MissingValueIsAbsentAndAStoredZeroIsNot) {
    // The fixture is a base that depends on the template parameter, so its members are found only
    // through this->.
    RegistryBackend& registry = *this->m_registry;
    // Neither the key nor the value exists here; reading gives an empty result rather than an
    // error.
    EXPECT_FALSE(registry.ReadValue(Machine, Key("Inlets\\Missing"), "Gradient"));
    registry.WriteValue(Machine, Key("Inlets"), "Gradient", RegistryValue(DWORD{0}));
    EXPECT_FALSE(registry.ReadValue(Machine, Key("Inlets"), "Other"));
    // The optional holds a zero, which must stay distinct from an empty optional. Callers rely on
    // this to tell a setting of 0 from one never made.
    EXPECT_EQ(registry.ReadValue(Machine, Key("Inlets"), "Gradient"), RegistryValue(DWORD{0}));
}

TYPED_TEST(RegistryBackendTest, ValuesComeBackWithTheirTypeAndEveryByte) {
    RegistryBackend& registry = *this->m_registry;
    // Chosen for what a storage layer may spoil: the lowest and highest DWORD, empty text and
    // empty bytes, digits that must stay text, quotes and SQL wildcards, UTF-8 with a line break,
    // and bytes with zeros at both ends.
    const std::vector<RegistryValue> values = {
        RegistryValue(DWORD{0}),
        RegistryValue(DWORD{0xFFFFFFFF}),
        RegistryValue(std::string()),
        RegistryValue(std::string("25")),
        RegistryValue(std::string("'); DROP TABLE registry_values; --\"\\%_")),
        RegistryValue(std::string("\xC2\xB5l with\nnewline")),
        RegistryValue(RegistryValue::Bytes{}),
        RegistryValue(RegistryValue::Bytes{0, 1, 0x7F, 0x80, 0xFF, 0}),
    };
    // All values are written before any is read, so one that overwrites another under the same key
    // is noticed as well.
    for (std::size_t i = 0; i < values.size(); ++i)
        registry.WriteValue(Machine, Key("Types"), "v" + std::to_string(i), values[i]);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(registry.ReadValue(Machine, Key("Types"), "v" + std::to_string(i)), values[i]) << i;
}

TYPED_TEST(RegistryBackendTest, OverwritingReplacesValueAndType) {
    RegistryBackend& registry = *this->m_registry;
    registry.WriteValue(Machine, Key("K"), "Value", RegistryValue(DWORD{7}));
    registry.WriteValue(Machine, Key("K"), "Value", RegistryValue(std::string("seven")));
    EXPECT_EQ(registry.ReadValue(Machine, Key("K"), "Value"), RegistryValue(std::string("seven")));
    // A single name shows that the text took the place of the integer and was not stored beside it
    // under another type.
    EXPECT_EQ(registry.ValueNames(Machine, Key("K")), std::vector<std::string>{"Value"});
}

TYPED_TEST(RegistryBackendTest, NamesIgnoreCaseAndKeepTheCaseFirstWritten) {
    RegistryBackend& registry = *this->m_registry;
    registry.WriteValue(Machine, Key("Inlets\\InletKernel"), "Comm Port", RegistryValue(DWORD{2}));
    // Reaches the same value through other spellings: the data changes from 2 to 3, but the key
    // and value names keep the spelling of the first write.
    registry.WriteValue(Machine, Key("INLETS\\INLETKERNEL"), "COMM PORT", RegistryValue(DWORD{3}));
    registry.CreateKey(Machine, Key("inlets\\inletkernel\\GPIBComms"));

    EXPECT_EQ(registry.ReadValue(Machine, Key("inlets\\inletKernel"), "comm port"), RegistryValue(DWORD{3}));
    // The empty path is the hive's root, so this lists the top-level keys.
    EXPECT_EQ(registry.SubkeyNames(Machine, Key("")), std::vector<std::string>{"Inlets"});
    EXPECT_EQ(registry.SubkeyNames(Machine, Key("INLETS")), std::vector<std::string>{"InletKernel"});
    EXPECT_EQ(registry.SubkeyNames(Machine, Key("Inlets\\InletKernel")),
              std::vector<std::string>{"GPIBComms"});
    EXPECT_EQ(registry.ValueNames(Machine, Key("Inlets\\InletKernel")),
              std::vector<std::string>{"Comm Port"});
}

TYPED_TEST(RegistryBackendTest, HivesAreSeparateTrees) {
    RegistryBackend& registry = *this->m_registry;
    registry.WriteValue(Machine, Key("Shared"), "Name", RegistryValue(DWORD{1}));
    // Asking for the key as well as the value shows that writing in one hive does not even create
    // the path in the other.
    EXPECT_FALSE(registry.KeyExists(RegistryHive::CurrentUser, Key("Shared")));
    EXPECT_FALSE(registry.ReadValue(RegistryHive::CurrentUser, Key("Shared"), "Name"));
    registry.WriteValue(RegistryHive::CurrentUser, Key("Shared"), "Name", RegistryValue(DWORD{2}));
    EXPECT_EQ(registry.ReadValue(Machine, Key("Shared"), "Name"), RegistryValue(DWORD{1}));
}

TYPED_TEST(RegistryBackendTest, CreateKeyMakesParentsAndTellsWhetherItWasNew) {
    RegistryBackend& registry = *this->m_registry;
    // The root is there before anything has been created.
    EXPECT_TRUE(registry.KeyExists(Machine, Key("")));
    EXPECT_TRUE(registry.CreateKey(Machine, Key("A\\B\\C")));
    EXPECT_TRUE(registry.KeyExists(Machine, Key("A")));
    EXPECT_TRUE(registry.KeyExists(Machine, Key("a\\b")));
    EXPECT_FALSE(registry.CreateKey(Machine, Key("a\\B\\c")));
    // This key came into being as the parent of C, so creating it by name finds it already
    // present.
    EXPECT_FALSE(registry.CreateKey(Machine, Key("A\\B")));
    // The result is about the last name only: A and B exist, D does not, so the answer is true.
    EXPECT_TRUE(registry.CreateKey(Machine, Key("A\\B\\D")));
}

TYPED_TEST(RegistryBackendTest, EnumerationListsDirectChildrenInNameOrder) {
    RegistryBackend& registry = *this->m_registry;
    // Alpha exists only as the parent of Deep, yet must be listed, while Deep is a grandchild and
    // must not be. Root2 shares the leading letters but is a sibling of Root.
    for (const char* key : {"Root\\beta", "Root\\Alpha\\Deep", "Root\\gamma", "Root2"})
        registry.CreateKey(Machine, Key(key));
    for (const char* name : {"zeta", "Eta", "theta"})
        registry.WriteValue(Machine, Key("Root"), name, RegistryValue(DWORD{1}));
    EXPECT_EQ(registry.SubkeyNames(Machine, Key("Root")),
              (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    // The names were written as zeta, Eta, theta, so the order comes from sorting and not from
    // insertion.
    EXPECT_EQ(registry.ValueNames(Machine, Key("Root")), (std::vector<std::string>{"Eta", "theta", "zeta"}));
    // Listing a missing key gives an empty list, the same as for a key without children; KeyExists
    // is what tells the two apart.
    EXPECT_TRUE(registry.SubkeyNames(Machine, Key("Missing")).empty());
    EXPECT_TRUE(registry.ValueNames(Machine, Key("Missing")).empty());
}

TYPED_TEST(RegistryBackendTest, DeleteKeyTakesItsSubtreeAndNothingBeside) {
    RegistryBackend& registry = *this->m_registry;
    registry.WriteValue(Machine, Key("A\\B"), "v", RegistryValue(DWORD{1}));
    registry.WriteValue(Machine, Key("A\\B\\C"), "v", RegistryValue(DWORD{2}));
    // Keys whose names begin like the deleted one, or sort right after it.
    for (const char* beside : {"A\\B2", "A\\BB", "AB", "A\\B]", "A\\A"})
        registry.WriteValue(Machine, Key(beside), "v", RegistryValue(DWORD{3}));

    EXPECT_TRUE(registry.DeleteKey(Machine, Key("a\\b")));
    EXPECT_FALSE(registry.KeyExists(Machine, Key("A\\B")));
    EXPECT_FALSE(registry.KeyExists(Machine, Key("A\\B\\C")));
    EXPECT_FALSE(registry.ReadValue(Machine, Key("A\\B\\C"), "v"));
    for (const char* beside : {"A\\B2", "A\\BB", "AB", "A\\B]", "A\\A"})
        EXPECT_EQ(registry.ReadValue(Machine, Key(beside), "v"), RegistryValue(DWORD{3})) << beside;
    // A second delete finds nothing and says so by returning false, without throwing.
    EXPECT_FALSE(registry.DeleteKey(Machine, Key("A\\B")));
}

TYPED_TEST(RegistryBackendTest, AHiveRootCannotBeDeleted) {
    // Caught by hand because the kind of the error matters, not just that one is thrown.
    try {
        this->m_registry->DeleteKey(Machine, RegistryPath());
        FAIL() << "deleting a hive's root was allowed";
    } catch (const RegistryError& error) {
        EXPECT_EQ(error.GetKind(), RegistryError::Kind::InvalidArgument);
    }
}

TYPED_TEST(RegistryBackendTest, DeleteValueRemovesOnlyThatValue) {
    RegistryBackend& registry = *this->m_registry;
    registry.WriteValue(Machine, Key("K"), "Keep", RegistryValue(DWORD{1}));
    registry.WriteValue(Machine, Key("K"), "Drop", RegistryValue(DWORD{2}));
    EXPECT_TRUE(registry.DeleteValue(Machine, Key("K"), "DROP"));
    // The first call removed the value under another case, so the exact name is now missing too.
    EXPECT_FALSE(registry.DeleteValue(Machine, Key("K"), "Drop"));
    EXPECT_FALSE(registry.ReadValue(Machine, Key("K"), "Drop"));
    EXPECT_EQ(registry.ReadValue(Machine, Key("K"), "Keep"), RegistryValue(DWORD{1}));
    // Deleting values never removes the key that held them.
    EXPECT_TRUE(registry.KeyExists(Machine, Key("K")));
}

TYPED_TEST(RegistryBackendTest, ValuesMayLiveAtTheRootAndUnderDeletedKeys) {
    RegistryBackend& registry = *this->m_registry;
    // The default-constructed path is the root, and it may hold values like any other key.
    registry.WriteValue(Machine, RegistryPath(), "Top", RegistryValue(DWORD{1}));
    EXPECT_EQ(registry.ReadValue(Machine, RegistryPath(), "top"), RegistryValue(DWORD{1}));
    registry.CreateKey(Machine, Key("Gone\\Child"));
    registry.DeleteKey(Machine, Key("Gone"));
    // Writing a value makes the missing key and its parents again, so no CreateKey call is needed
    // after the delete.
    registry.WriteValue(Machine, Key("Gone\\Child"), "Late", RegistryValue(DWORD{5}));
    EXPECT_EQ(registry.ReadValue(Machine, Key("Gone\\Child"), "Late"), RegistryValue(DWORD{5}));
    // The parent is back as well and lists its child once, with no trace of the deleted entry.
    EXPECT_EQ(registry.SubkeyNames(Machine, Key("Gone")), std::vector<std::string>{"Child"});
}

} // namespace
