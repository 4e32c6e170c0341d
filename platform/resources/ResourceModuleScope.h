#pragma once
// Makes a module the current resource module for a block and restores the previous one at its end,
// so code that loads "its own" resources finds them first.

#include "platform/resources/ResourceModule.h"

#include <memory>
#include <string>

class ResourceModuleScope {
public:
    explicit ResourceModuleScope(std::shared_ptr<const ResourceModule> module);
    // The chain's module of that name; with no such module, no module is current within the block.
    explicit ResourceModuleScope(const std::string& moduleName);
    ~ResourceModuleScope();

    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

private:
    std::shared_ptr<const ResourceModule> m_previous;
};
