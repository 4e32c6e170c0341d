#pragma once
// The resource module of a library, made from the files compiled into it. The code that
// add_resource_script generates holds one as a static object: the module joins the resource chain
// when the library loads and leaves it when the library unloads. The script was checked when the
// library was built; should it still fail here, the fault is written to standard error and the
// library runs without its resources rather than failing to load.

#include "platform/resources/EmbeddedFile.h"
#include "platform/resources/ResourceModuleRegistration.h"

#include <memory>
#include <span>

class EmbeddedResourceModule {
public:
    EmbeddedResourceModule(const char* name, const char* scriptPath, std::span<const EmbeddedFile> files);

    EmbeddedResourceModule(const EmbeddedResourceModule&) = delete;
    EmbeddedResourceModule& operator=(const EmbeddedResourceModule&) = delete;

    // The module, or nullptr when it could not be made.
    std::shared_ptr<const ResourceModule> Module() const;

private:
    std::unique_ptr<ResourceModuleRegistration> m_registration;
};
