/*
 * Checks how a method file's extension is derived from an instrument name, how a registry value
 * can override it, and how it is added to a path. The base fixture installs an empty in-memory
 * registry around each test, so a value written in one test does not reach another, and tests that
 * write nothing see the derived default.
 */
#include "host/inlet/MethodFileNaming.h"

#include "host/inlet/HostRegistry.h"
#include "tests/host/inlet/MemoryRegistry.h"

#include <gtest/gtest.h>

namespace {

class MethodFileNamingTest : public MemoryRegistry {};

TEST_F(MethodFileNamingTest, TheDefaultExtensionIsTheInstrumentName) {
    EXPECT_EQ(GetMethodExtensionForInstrument("CorvanMirel"), ".corvanmirel");
    EXPECT_EQ(GetMethodExtensionForInstrument("Corvan Mirel-2"), ".corvanmirel2");
    // The name is cut to 15 characters after the dot, so "averylonginstrumentname" ends at
    // "averylonginstru".
    EXPECT_EQ(GetMethodExtensionForInstrument("AVeryLongInstrumentName"), ".averylonginstru");
    EXPECT_EQ(GetMethodExtensionForInstrument("---"), "");
    EXPECT_EQ(GetMethodExtensionForInstrument(""), "");
    EXPECT_EQ(GetMethodExtensionForInstrument(nullptr), "");
}

TEST_F(MethodFileNamingTest, AConfiguredExtensionWinsWhenItIsOne) {
    const char* const path = "Inlets\\Configuration\\Instruments\\CorvanMirel\\Method Extension";
    struct Case {
        const char* configured;
        const char* expected;
    };
    // The first two are taken with their case kept. The others lack the dot, have nothing after
    // it, hold a slash, or have 16 characters after it, and fall back to the derived name.
    const Case cases[] = {
        {".cmm", ".cmm"},      {".M_2", ".M_2"},         {"cmm", ".corvanmirel"},
        {".", ".corvanmirel"}, {".c/m", ".corvanmirel"}, {".abcdefghijklmnop", ".corvanmirel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured);
        ASSERT_TRUE(WriteRegistryPath(path, c.configured));
        EXPECT_EQ(GetMethodExtensionForInstrument("CorvanMirel"), c.expected);
    }
}

TEST_F(MethodFileNamingTest, AddsTheExtensionOnlyWhenMissing) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // The comparison ignores case, and a different extension is kept and followed by the right
    // one.
    const Case cases[] = {
        {"/data/methods/gradient", "/data/methods/gradient.corvanmirel"},
        {"/data/methods/gradient.CorvanMirel", "/data/methods/gradient.CorvanMirel"},
        {"/data/methods/gradient.txt", "/data/methods/gradient.txt.corvanmirel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CString path = c.path;
        EXPECT_TRUE(AddMethodFileExtension("CorvanMirel", path));
        EXPECT_EQ(path, c.expected);
    }
    CString empty;
    EXPECT_FALSE(AddMethodFileExtension("CorvanMirel", empty));
    EXPECT_EQ(empty, "");
    CString unnamed = "/data/methods/gradient";
    EXPECT_FALSE(AddMethodFileExtension("", unnamed));
    EXPECT_EQ(unnamed, "/data/methods/gradient");
}

} // namespace
