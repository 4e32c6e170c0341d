#pragma once
// Keeps a module in the resource chain for the registration's lifetime: a library holds one as a
// static object, so its module joins the chain when the library loads and leaves when it unloads.

#include "platform/resources/ResourceModule.h"

#include <memory>

class ResourceModuleRegistration {
public:
    // Adds the module to the chain unless a module of the same name is already there.
    explicit ResourceModuleRegistration(std::shared_ptr<const ResourceModule> module);
    ~ResourceModuleRegistration();

    ResourceModuleRegistration(const ResourceModuleRegistration&) = delete;
    ResourceModuleRegistration& operator=(const ResourceModuleRegistration&) = delete;

    const std::shared_ptr<const ResourceModule>& Module() const { return m_module; }
    bool IsRegistered() const { return m_registered; }

private:
    std::shared_ptr<const ResourceModule> m_module;
    bool m_registered;
};
