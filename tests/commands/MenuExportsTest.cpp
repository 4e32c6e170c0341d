// The menus as the host makes them: the module loaded with dlopen and started, each menu created by
// its run-time class name, with its caption and the items of its menu resource.

#include "host/framework/CCommandMenu.h"
#include "platform/base/CObject.h"
#include "platform/base/CRuntimeClass.h"
#include "platform/testing/TestSession.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(MenuExports, BothMenusAreCreatableByNameWithTheirCaptionsAndItems) {
    TestSession session;
    LoadedLibrary module(CORVANMIREL_LIBRARY);
    ASSERT_TRUE(module.IsLoaded()) << dlerror();
    using Startup = int();
    Startup* startup = module.Find<Startup>("CorvanMirelStartup");
    ASSERT_NE(startup, nullptr);
    ASSERT_TRUE(startup());
    const struct {
        const char* className;
        const char* caption;
        const char* resource;
        int items;
    } cases[] = {
        {"CMirelControlMenu", "Mirel &Control", "MirelControlMenu", 9},
        {"CMirelToolsMenu", "Mi&rel Tools", "MirelToolsMenu", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(c.className));
        auto* menu = DynamicDowncast<CCommandMenu>(made.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetCaption(), c.caption);
        EXPECT_EQ(menu->GetResourceName(), c.resource);
        ASSERT_NE(menu->GetSubMenu(0), nullptr);
        EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemCount(), c.items);
    }
    using Shutdown = void();
    if (Shutdown* shutdown = module.Find<Shutdown>("CorvanMirelShutdown"))
        shutdown();
}

} // namespace
