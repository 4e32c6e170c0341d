// The module as the host sees it: loaded with dlopen, its exported classes reachable by name and
// symbol, its internal ones not.

#include "platform/base/CObject.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

TEST(ModuleExports, InletStatusRecordIsExportedAndCreatableByName) {
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();

    // CInletSystemStatus::FromWire(const void*, size_t) and operator==
    EXPECT_TRUE(module.Exports("_ZN18CInletSystemStatus8FromWireEPKvm"));
    EXPECT_TRUE(module.Exports("_ZNK18CInletSystemStatuseqERKS_"));
    const CRuntimeClass* inletStatus = CRuntimeClass::FromName("CInletSystemStatus");
    ASSERT_NE(inletStatus, nullptr);
    delete inletStatus->CreateObject();
}

TEST(ModuleExports, InternalClassesStayHidden) {
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();

    // CCorvanMirelStatus::FromWire(const void*, size_t) and StatusTextField::Set(const CString&)
    EXPECT_FALSE(module.Exports("_ZN18CCorvanMirelStatus8FromWireEPKvm"));
    EXPECT_FALSE(module.Exports("_ZN15StatusTextField3SetERK7CString"));
}
