// The module as the host loads it: the timed events page is exported and made by its class name.

#include "platform/base/CObject.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>
#include <memory>

TEST(EventPageExport, TheEditorMakesItByClassNameFromTheLoadedModule) {
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();
    // CPumpExternEventPage::CPumpExternEventPage()
    EXPECT_TRUE(module.Exports("_ZN20CPumpExternEventPageC1Ev"));
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CPumpExternEventPage");
    ASSERT_NE(runtimeClass, nullptr);
    const CRuntimeClass* base = CRuntimeClass::FromName("CGenericPropertyPage");
    ASSERT_NE(base, nullptr);
    const std::unique_ptr<CObject> page(runtimeClass->CreateObject());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsKindOf(base));
}
