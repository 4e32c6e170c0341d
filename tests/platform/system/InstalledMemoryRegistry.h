#pragma once
// Makes an empty memory registry the current one for a scope, and puts the previous one back.

#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"

#include <memory>

class InstalledMemoryRegistry {
public:
    InstalledMemoryRegistry()
        : m_previous(Registry::Install(std::make_unique<MemoryRegistryBackend>())) {}
    ~InstalledMemoryRegistry() { Registry::Install(std::move(m_previous)); }
    InstalledMemoryRegistry(const InstalledMemoryRegistry&) = delete;
    InstalledMemoryRegistry& operator=(const InstalledMemoryRegistry&) = delete;

private:
    std::unique_ptr<RegistryBackend> m_previous;
};
