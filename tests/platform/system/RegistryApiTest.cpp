/*
 * Calls the Win32-style registry functions against an in-memory registry that is installed afresh
 * for each test, so nothing reaches a stored registry or carries over. Keys are made through the
 * handle functions and checked by return code, by reading back through the same functions, or by
 * looking at the same registry through RegistryKey. A handle from create or open stays usable
 * until RegCloseKey, and the tests close the ones they obtain. Lookups ignore case throughout.
 */
#include "platform/system/RegistryApi.h"

#include "InstalledMemoryRegistry.h"
#include "platform/system/RegistryKey.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class RegistryApiTest : public testing::Test {
protected:
    // Hands back an open handle that the caller must close. It uses EXPECT because gtest's ASSERT
    // macros return without a value and so cannot stand in a function that returns one; after a
    // failed create the test runs on with whatever is in key, which starts as null.
    HKEY CreateKey(HKEY parent, const char* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // A failed ASSERT here leaves only this helper; the calling test continues.
    void SetDword(HKEY key, const char* name, DWORD value) {
        ASSERT_EQ(RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
                  ERROR_SUCCESS);
    }
    // The size is passed apart from the text so that a test can count the terminating zero or
    // leave it out: "250" is 4 with it and 3 without.
    void SetText(HKEY key, const char* name, const std::string& text, DWORD size) {
        ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size),
                  ERROR_SUCCESS);
    }

    InstalledMemoryRegistry m_registry;
};

TEST_F(RegistryApiTest, AnIntegerWrittenIsReadBackWithItsType) {
    const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, "Inlets\\InletKernel\\CorvanMirelControl\\Configuration");
    SetDword(key, "Gradient", 4);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    HKEY opened = nullptr;
    // The path and, below, the value name are spelled in another case than when they were written,
    // so this also checks that lookup ignores case.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "INLETS\\inletkernel\\CorvanMirelControl\\Configuration", 0,
                           KEY_READ, &opened),
              ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD value = 0;
    // The size goes in as the room in the buffer and comes out as the number of bytes the value
    // takes.
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueEx(opened, "gradient", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 4u);
    EXPECT_EQ(size, sizeof(DWORD));
    RegCloseKey(opened);
}

TEST_F(RegistryApiTest, MissingKeysAndValuesAreFileNotFound) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Nowhere", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    const HKEY created = CreateKey(HKEY_LOCAL_MACHINE, "Somewhere");
    // A recognisable pattern shows whether the failed query wrote to the caller's buffer; it must
    // come back unchanged.
    DWORD value = 0x5A5A5A5A;
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueEx(created, "Missing", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(value, 0x5A5A5A5Au);
    EXPECT_EQ(RegDeleteValue(created, "Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "Nowhere"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(created);
}

TEST_F(RegistryApiTest, TextSizesIncludeTheTerminatingZero) {
    const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, "Configuration");
    SetText(key, "Syringe Size", "250", 4);
    // A size without the terminating zero stores the same text.
    SetText(key, "Loop", "1.5", 3);

    DWORD type = REG_NONE;
    DWORD size = 0;
    // A null buffer asks only for type and size. The answer is 4: three characters and the
    // terminating zero.
    ASSERT_EQ(RegQueryValueEx(key, "Syringe Size", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 4u);

    // Three bytes would hold the digits but not the zero, so the query must refuse and report the
    // 4 bytes needed instead of handing out unterminated text.
    char small[3] = {'x', 'x', 'x'};
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "Syringe Size", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);

    char text[8] = {};
    size = sizeof text;
    ASSERT_EQ(RegQueryValueEx(key, "Syringe Size", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "250");
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(RegistryKey::Open(RegistryHive::LocalMachine, "Configuration")->ReadText("Loop"), "1.5");
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, BinaryValuesKeepEveryByte) {
    const HKEY key = CreateKey(HKEY_CURRENT_USER, "Bytes");
    // Zeros at the start and in the middle would cut the data short if it were handled as text.
    const BYTE written[] = {0, 1, 0, 0xFF};
    ASSERT_EQ(RegSetValueEx(key, "Data", 0, REG_BINARY, written, sizeof written), ERROR_SUCCESS);
    BYTE read[8] = {};
    DWORD type = REG_NONE;
    DWORD size = sizeof read;
    ASSERT_EQ(RegQueryValueEx(key, "Data", nullptr, &type, read, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    ASSERT_EQ(size, sizeof written);
    EXPECT_EQ(std::memcmp(read, written, sizeof written), 0);
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, MalformedRequestsAreRefused) {
    const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, "K");
    const DWORD value = 1;
    // The type calls for four bytes and only two are offered.
    EXPECT_EQ(RegSetValueEx(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 2),
              ERROR_INVALID_PARAMETER);
    // Here the size is a full four bytes, so the type number is the only thing left to refuse.
    EXPECT_EQ(RegSetValueEx(key, "Unknown", 0, 11, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(key, "Null", 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    HKEY result = nullptr;
    // The literal stands for A, two backslashes and B, which makes an empty name between the
    // separators. That is a malformed path, not a missing key, hence a different error than for
    // "Nowhere".
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "A\\\\B", 0, KEY_READ, &result), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "K", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, ""), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(RegistryLastErrorText().empty());
    // The refused write must not leave a partial value behind.
    EXPECT_FALSE(RegistryKey::Open(RegistryHive::LocalMachine, "K")->Read("Short"));
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, AClosedOrUnknownHandleIsInvalid) {
    const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, "K");
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    const DWORD value = 1;
    EXPECT_EQ(RegSetValueEx(key, "V", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
              ERROR_INVALID_HANDLE);
    // Closing twice is reported as an error, so a handle must be given up after its first close.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(std::uintptr_t{0x7777})), ERROR_INVALID_HANDLE);
    // A predefined hive handle was never opened by the caller, yet closing it succeeds.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(RegistryApiTest, CreateTellsNewFromExistingAndOpensRelativeToAKey) {
    DWORD disposition = 0;
    HKEY first = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Inlets\\GPIBComms", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &first, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    HKEY second = nullptr;
    // The same path in lower case finds the key just made, so the disposition changes while the
    // call still succeeds and gives a second handle.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "inlets\\gpibcomms", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &second, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

    const HKEY pump = CreateKey(first, "PUMP");
    SetDword(pump, "Address", 7);
    EXPECT_EQ(
        RegistryKey::Open(RegistryHive::LocalMachine, "Inlets\\GPIBComms\\PUMP")->ReadInteger("Address"),
        DWORD{7});
    // The subkey was made through the first handle and is deleted through the second, under
    // another case: both handles stand for one key.
    EXPECT_EQ(RegDeleteKey(second, "Pump"), ERROR_SUCCESS);
    EXPECT_FALSE(RegistryKey::Open(RegistryHive::LocalMachine, "Inlets\\GPIBComms\\PUMP"));
    // The pump handle is still closed although its key is already deleted; the handle and the key
    // have separate lifetimes.
    for (HKEY key : {first, second, pump})
        RegCloseKey(key);
}

TEST_F(RegistryApiTest, DeletedValuesAreGone) {
    const HKEY key = CreateKey(HKEY_LOCAL_MACHINE, "K");
    SetDword(key, "V", 1);
    EXPECT_EQ(RegDeleteValue(key, "v"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "V", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

} // namespace
