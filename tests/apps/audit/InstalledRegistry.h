#pragma once
// A registry installed for one test, the previous one put back afterwards: the trail's anchors go into
// it rather than the user's own registry.

#include "platform/system/Registry.h"

#include <memory>

class InstalledRegistry {
public:
    explicit InstalledRegistry(std::unique_ptr<RegistryBackend> backend)
        : m_previous(Registry::Install(std::move(backend))) {}
    ~InstalledRegistry() { Registry::Install(std::move(m_previous)); }
    InstalledRegistry(const InstalledRegistry&) = delete;
    InstalledRegistry& operator=(const InstalledRegistry&) = delete;

private:
    std::unique_ptr<RegistryBackend> m_previous;
};
