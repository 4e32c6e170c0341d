// The module as the host loads it: dlopen, the two entry points by name, dlclose. This program does not
// link the module's code, so everything here comes from the loaded library.

#include "platform/base/CString.h"
#include "platform/resources/ResourceChain.h"
#include "platform/testing/TestSession.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleEntryPoints, TheHostStartsAndShutsDownTheModuleByName) {
    TestSession session;
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();
    auto* startup = module.Find<int()>("CorvanMirelStartup");
    auto* shutdown = module.Find<void()>("CorvanMirelShutdown");
    ASSERT_NE(startup, nullptr);
    ASSERT_NE(shutdown, nullptr);

    EXPECT_NE(startup(), 0);
    EXPECT_NE(startup(), 0) << "a second start-up is harmless";
    EXPECT_EQ(ResourceChain::LoadString(49417).value_or(""), "Run the currently saved method\nRun method");
    shutdown();
}

// Leaving the chain at unload is the embedded module's own behaviour; dlclose need not unload at once.
TEST(ModuleEntryPoints, TheModulesResourcesJoinTheChainWhenTheLibraryLoads) {
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();
    EXPECT_NE(ResourceChain::FindModule("CorvanMirel"), nullptr);
    EXPECT_EQ(ResourceChain::LoadString(49422).value_or(""), "Retention Time");
}

TEST(ModuleEntryPoints, StripQuotesIsExportedAndTheRestOfTheStoreIsNot) {
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();
    auto* stripQuotes = module.Find<void(CString&)>("_Z11StripQuotesR7CString");
    ASSERT_NE(stripQuotes, nullptr);
    CString text = "\"quoted\"";
    stripQuotes(text);
    EXPECT_EQ(text.GetStdString(), "quoted");

    EXPECT_EQ(module.Find<int()>("_Z15GetGradientModev"), nullptr);
    EXPECT_EQ(module.Find<void()>("_ZN17CorvanMirelModule7StartupEv"), nullptr);
}

} // namespace
