#pragma once
// The layouts of data/reduced_pages.rc carry the pages' own template names. While this object lives
// their module is out of the resource chain, so only a block that makes it the current resource
// module (ResourceModuleScope(Module())) gets them, and everything else the module's own layouts.

#include "platform/resources/ResourceChain.h"

#include <memory>

class ReducedLayouts {
public:
    ReducedLayouts()
        : m_module(ResourceChain::FindModule("ReducedStatusPages")) {
        ResourceChain::Remove(m_module.get());
    }
    ~ReducedLayouts() { ResourceChain::Add(m_module); }
    ReducedLayouts(const ReducedLayouts&) = delete;
    ReducedLayouts& operator=(const ReducedLayouts&) = delete;

    std::shared_ptr<const ResourceModule> Module() const { return m_module; }

private:
    std::shared_ptr<const ResourceModule> m_module;
};
