#pragma once
// The resources the viewer shows from: a resource script read from disk, or the resource module
// of a library, loaded (once, by its plain name) from the folder of the viewer's libraries.

#include "platform/resources/ResourceId.h"
#include "platform/resources/ResourceModule.h"
#include "platform/resources/ResourceModuleRegistration.h"

#include <memory>
#include <string>

class ViewerResources {
public:
    ViewerResources() = default;
    ~ViewerResources();
    ViewerResources(const ViewerResources&) = delete;
    ViewerResources& operator=(const ViewerResources&) = delete;

    // False, with the reason in `error`, when the script does not parse.
    bool LoadScript(const std::string& path, std::string& error);
    // False when no module of that name is in the chain and no library brings it.
    bool LoadModule(const std::string& name, const std::string& libraryFolder, std::string& error);

    const ResourceModule& Module() const { return *m_module; }
    // A template named by its number ("100"), its id's name in the script ("IDD_PAGE") or its own name.
    ResourceId TemplateId(const std::string& name) const;

private:
    static bool IsPlainName(const std::string& name);

    std::shared_ptr<const ResourceModule> m_module;
    std::unique_ptr<ResourceModuleRegistration> m_registration;
    void* m_library = nullptr;
};
