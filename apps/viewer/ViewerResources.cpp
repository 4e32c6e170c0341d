/*
 * Gets a module from a parsed script or from a library, makes it current in the resource chain,
 * and resolves template names against its script. A load must have succeeded before Module() or
 * TemplateId() is used, as both read through m_module.
 */
#include "ViewerResources.h"

#include "platform/resources/ResourceChain.h"
#include "platform/resources/ResourceScriptError.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>

ViewerResources::~ViewerResources() {
    m_registration.reset();
    m_module.reset();
    // The library stays loaded: its objects may still be referred to while the process ends.
}

bool ViewerResources::LoadScript(const std::string& path, std::string& error) {
    try {
        m_module = ResourceModule::FromFile("Viewer", path);
    } catch (const std::exception& fault) {
        error = fault.what();
        return false;
    }
    m_registration = std::make_unique<ResourceModuleRegistration>(m_module);
    ResourceChain::SetCurrent(m_module);
    return true;
}

bool ViewerResources::LoadModule(const std::string& name, const std::string& libraryFolder,
                                 std::string& error) {
    // The name becomes part of a library path, so slashes and dots are refused before dlopen sees
    // them.
    if (!IsPlainName(name)) {
        error = "a module name has letters, digits and underscores only: \"" + name + "\"";
        return false;
    }
    m_module = ResourceChain::FindModule(name);
    if (m_module == nullptr) {
        const std::string library = libraryFolder + "/lib" + name + ".so";
        m_library = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
        // Loading may register the module through the library's initializers, so the chain, not
        // the handle, decides success.
        m_module = ResourceChain::FindModule(name);
        if (m_module == nullptr) {
            const char* reason = m_library == nullptr ? dlerror() : nullptr;
            error =
                "no resource module \"" + name + "\"" + (reason != nullptr ? std::string(": ") + reason : "");
            return false;
        }
    }
    ResourceChain::SetCurrent(m_module);
    return true;
}

ResourceId ViewerResources::TemplateId(const std::string& name) const {
    // At most nine digits, so 999999999 still fits a 32-bit UINT; longer digit strings are looked
    // up as names.
    if (!name.empty() && name.size() <= 9 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return ResourceId(static_cast<UINT>(std::stoul(name)));
    // A symbol wins over a template's own name: one defined as 100 gives id 100, an unknown one
    // stays text.
    if (const std::optional<std::int64_t> number = m_module->Script().FindSymbol(name))
        return ResourceId(static_cast<UINT>(*number));
    return ResourceId(name);
}

bool ViewerResources::IsPlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}
