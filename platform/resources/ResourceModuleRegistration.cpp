/*
 * Ties a module's place in the chain to an object's lifetime.
 */
#include "platform/resources/ResourceModuleRegistration.h"

#include "platform/resources/ResourceChain.h"

ResourceModuleRegistration::ResourceModuleRegistration(std::shared_ptr<const ResourceModule> module)
    : m_module(std::move(module))
    , m_registered(ResourceChain::Add(m_module)) {}

ResourceModuleRegistration::~ResourceModuleRegistration() {
    // After a refused Add, the same module may be in the chain through another registration, so it
    // is left there.
    if (m_registered)
        ResourceChain::Remove(m_module.get());
}
