#pragma once
// The process-wide chain of resource modules. Libraries add their module when they load and remove it
// when they unload. Lookups search the current resource module first (when one is set), then every
// module of the chain in the order added. An unknown resource is "not found": nullptr or nothing.
//
// Templates are handed out as shared pointers that keep their module alive, so a template in use
// stays valid even if its library's module leaves the chain meanwhile.

#include "platform/resources/ResourceModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ResourceChain {
public:
    // Appends a module; false (and nothing added) when a module of that name, in any case, is there.
    static bool Add(std::shared_ptr<const ResourceModule> module);
    // Takes the module out of the chain; if it was the current module, no module is current any more.
    static void Remove(const ResourceModule* module);
    static std::shared_ptr<const ResourceModule> FindModule(const std::string& name);
    // The modules in the order lookups search them.
    static std::vector<std::shared_ptr<const ResourceModule>> SearchOrder();

    static std::shared_ptr<const ResourceModule> Current();
    // Makes `module` (null for none) the current module and answers the previous one.
    // ResourceModuleScope does this and restores the previous one for a block.
    static std::shared_ptr<const ResourceModule> SetCurrent(std::shared_ptr<const ResourceModule> module);

    static std::shared_ptr<const DialogTemplate> FindDialog(const ResourceId& id);
    static std::shared_ptr<const MenuTemplate> FindMenu(const ResourceId& id);
    static std::shared_ptr<const ToolbarTemplate> FindToolbar(const ResourceId& id);
    static std::optional<std::string> LoadString(UINT id);
    static std::shared_ptr<const Bitmap> LoadBitmap(const ResourceId& id);
    static std::shared_ptr<const Cursor> LoadCursor(const ResourceId& id);
    // The module a lookup of that dialog would take it from, for loading its pictures alongside.
    static std::shared_ptr<const ResourceModule> ModuleWithDialog(const ResourceId& id);
};
