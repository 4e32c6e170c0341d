// The module as the host loads it: the method document's data is exported and made by its class name.

#include "platform/base/CObject.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>
#include <memory>

TEST(ViewsDataExport, TheHostMakesItByClassNameFromTheLoadedModule) {
    // Making one reads the method file extension; the test keeps the user's registry file out of it.
    std::unique_ptr<RegistryBackend> previous = Registry::Install(std::make_unique<MemoryRegistryBackend>());
    {
        LoadedLibrary module(CORVANMIREL_LIBRARY);
        ASSERT_TRUE(module.IsLoaded()) << dlerror();
        // CCorvanMirelViewsData::CreateObject()
        EXPECT_TRUE(module.Exports("_ZN21CCorvanMirelViewsData12CreateObjectEv"));
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CCorvanMirelViewsData");
        ASSERT_NE(runtimeClass, nullptr);
        const CRuntimeClass* base = CRuntimeClass::FromName("CGenericData");
        ASSERT_NE(base, nullptr);
        const std::unique_ptr<CObject> data(runtimeClass->CreateObject());
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->IsKindOf(base));
    }
    Registry::Install(std::move(previous));
}
