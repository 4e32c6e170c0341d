/*
 * Copies a library's compiled-in files into a temporary memory store, builds a module from them
 * and keeps it registered in the resource chain for as long as this object lives.
 */
#include "platform/resources/EmbeddedResourceModule.h"

#include "platform/resources/MemoryResourceFiles.h"

#include <cstdio>
#include <exception>

EmbeddedResourceModule::EmbeddedResourceModule(const char* name, const char* scriptPath,
                                               std::span<const EmbeddedFile> files) {
    // An exception leaving a static object's constructor would end the process, so standard
    // exceptions stop here and m_registration stays null.
    try {
        MemoryResourceFiles memory;
        for (const EmbeddedFile& file : files)
            memory.Add(file.path, std::vector<std::uint8_t>(file.bytes, file.bytes + file.size));
        m_registration = std::make_unique<ResourceModuleRegistration>(
            std::make_shared<const ResourceModule>(name, scriptPath, memory));
        // A refused registration is still kept, so Module() answers a module that chain lookups do
        // not search.
        if (!m_registration->IsRegistered())
            std::fprintf(stderr, "resource module %s: a module of that name is already loaded\n", name);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "resource module %s: %s\n", name, error.what());
    }
}

std::shared_ptr<const ResourceModule> EmbeddedResourceModule::Module() const {
    return m_registration != nullptr ? m_registration->Module() : nullptr;
}
