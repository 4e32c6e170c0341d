// The module as the host sees it: loaded with dlopen, its exported classes reachable by name and
// symbol, its internal ones not.

#include "platform/base/CObject.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

class LoadedModule {
public:
    LoadedModule()
        : m_handle(dlopen(CORVANMIREL_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedModule() {
        if (m_handle != nullptr)
            dlclose(m_handle);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }
    bool Exports(const char* symbol) const { return dlsym(m_handle, symbol) != nullptr; }

private:
    void* m_handle;
};

} // namespace

TEST(ModuleExports, InletStatusRecordIsExportedAndCreatableByName) {
    LoadedModule module;
    ASSERT_TRUE(module.IsLoaded()) << dlerror();

    // CInletSystemStatus::FromWire(const void*, size_t) and operator==
    EXPECT_TRUE(module.Exports("_ZN18CInletSystemStatus8FromWireEPKvm"));
    EXPECT_TRUE(module.Exports("_ZNK18CInletSystemStatuseqERKS_"));
    const CRuntimeClass* inletStatus = CRuntimeClass::FromName("CInletSystemStatus");
    ASSERT_NE(inletStatus, nullptr);
    delete inletStatus->CreateObject();
}

TEST(ModuleExports, InternalClassesStayHidden) {
    LoadedModule module;
    ASSERT_TRUE(module.IsLoaded()) << dlerror();

    // CCorvanMirelStatus::FromWire(const void*, size_t) and StatusTextField::Set(const CString&)
    EXPECT_FALSE(module.Exports("_ZN18CCorvanMirelStatus8FromWireEPKvm"));
    EXPECT_FALSE(module.Exports("_ZN15StatusTextField3SetERK7CString"));
}
