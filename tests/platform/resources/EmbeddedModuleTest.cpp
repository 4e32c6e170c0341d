/*
 * Checks that resources compiled into a shared library join the resource chain when the library is
 * loaded and leave it when it is unloaded. One test uses a library linked into the program, the
 * other opens a plug-in at run time and compares its module with the same script read from disk.
 */
#include "platform/resources/DirectoryResourceFiles.h"
#include "platform/resources/ResourceChain.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

// Defined by the code add_resource_script generates for the linked test library.
std::shared_ptr<const ResourceModule> LinkedTestResources();

namespace {

TEST(EmbeddedModule, ALinkedLibraryJoinsTheChainAtStartUp) {
    const auto module = LinkedTestResources();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ResourceChain::FindModule("LinkedTest"), module);
    EXPECT_EQ(ResourceChain::LoadString(7001), "Hello from the linked library");
    EXPECT_NE(ResourceChain::FindDialog("LINKEDONLY"), nullptr);
}

// The plug-in library carries test.rc with its header and pictures; nothing is read from disk.
TEST(EmbeddedModule, ALoadedLibraryCarriesItsResourcesAndTakesThemAlongWhenUnloaded) {
    // Must come before dlopen: it shows that the plug-in's module is not there yet, so finding it
    // later is the work of the load.
    ASSERT_EQ(ResourceChain::FindModule("EmbeddedTest"), nullptr);
    void* library = dlopen(EMBEDDED_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    const auto module = ResourceChain::FindModule("embeddedtest");
    ASSERT_NE(module, nullptr);
    const auto onDisk = ResourceModule::FromFile("OnDisk", std::string(RESOURCES_TEST_DATA) + "/test.rc");
    const DialogTemplate* embedded = module->FindDialog(100);
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->controls.size(), onDisk->FindDialog(100)->controls.size());
    EXPECT_EQ(embedded->FindControl(1016)->properties,
              onDisk->FindDialog(100)->FindControl(1016)->properties);
    // Dereferenced so that the pictures are compared by content, as the two modules hold separate
    // bitmaps.
    EXPECT_EQ(*module->LoadBitmap(104), *onDisk->LoadBitmap(104));
    EXPECT_EQ(module->LoadCursor(105)->HotspotX(), 1);
    EXPECT_EQ(module->LoadString(49423), "Say \"LC\"\tPressure");
    EXPECT_EQ(module->Script().SourceFiles(), onDisk->Script().SourceFiles());

    // The module pointer is still held here, so unloading has to cope with a module in use.
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(ResourceChain::FindModule("EmbeddedTest"), nullptr);
    EXPECT_EQ(module->FindDialog(100)->caption, "Everything"); // what was handed out stays valid
}

} // namespace
