/*
 * Swaps the chain's current module on entry and exit. That setting is shared by all threads, and
 * nested scopes must end in reverse order.
 */
#include "platform/resources/ResourceModuleScope.h"

#include "platform/resources/ResourceChain.h"

ResourceModuleScope::ResourceModuleScope(std::shared_ptr<const ResourceModule> module)
    : m_previous(ResourceChain::SetCurrent(std::move(module))) {}

ResourceModuleScope::ResourceModuleScope(const std::string& moduleName)
    : ResourceModuleScope(ResourceChain::FindModule(moduleName)) {}

ResourceModuleScope::~ResourceModuleScope() {
    ResourceChain::SetCurrent(std::move(m_previous));
}
