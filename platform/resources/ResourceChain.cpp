/*
 * Holds the list of loaded modules and the current module behind one mutex. Add, Remove and
 * SetCurrent change that state under the lock. Resource lookups go through FindFirst, which takes
 * a snapshot from SearchOrder, queries the modules with the lock released and stops at the first
 * answer. Templates are returned as pointers that share ownership of their module.
 */
#include "platform/resources/ResourceChain.h"

#include "platform/base/AsciiText.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <mutex>

namespace {

// The mutex guards both the list and the current pointer; the order of the list is the order of
// lookup.
struct ChainState {
    std::mutex mutex;
    std::vector<std::shared_ptr<const ResourceModule>> modules;
    // May be a module that was not added to the list, since SetCurrent does not check for that.
    std::shared_ptr<const ResourceModule> current;
};

// Never destroyed: libraries may remove their modules from static destructors at exit.
ChainState& State() {
    // Created on first use, so a library's static constructor can call Add before this file's own
    // statics are initialised.
    static ChainState* state = new ChainState;
    return *state;
}

// The caller must already hold the mutex. It is not recursive, which is why Add calls this and not
// FindModule.
std::shared_ptr<const ResourceModule> FindLocked(const ChainState& state, const std::string& name) {
    const auto found = std::find_if(state.modules.begin(), state.modules.end(), [&](const auto& module) {
        return AsciiText::EqualNoCase(module->Name(), name);
    });
    return found == state.modules.end() ? nullptr : *found;
}

// The first module's answer that is not empty, with the module that gave it.
template <typename Lookup>
auto FindFirst(Lookup lookup) -> std::pair<decltype(lookup(std::declval<const ResourceModule&>())),
                                           std::shared_ptr<const ResourceModule>> {
    // The snapshot's shared pointers keep each module alive during its lookup, even if another
    // thread removes it meanwhile.
    for (const auto& module : ResourceChain::SearchOrder()) {
        // The test is whether the answer converts to true, so for strings an empty text that is
        // present still ends the search.
        if (auto found = lookup(*module))
            return {std::move(found), module};
    }
    return {};
}

// A template pointer that keeps its module alive.
template <typename Template>
std::shared_ptr<const Template> FindTemplate(const Template* (ResourceModule::*find)(const ResourceId&) const,
                                             const ResourceId& id) {
    auto [found, module] = FindFirst([&](const ResourceModule& m) { return (m.*find)(id); });
    // The aliasing constructor points at the template but shares the module's reference count,
    // because the template is a part of the module and cannot be freed by itself.
    return found == nullptr ? nullptr : std::shared_ptr<const Template>(module, found);
}

bool LoadStringFromChain(UINT id, std::string& text) {
    auto found = ResourceChain::LoadString(id);
    if (!found)
        return false;
    text = std::move(*found);
    return true;
}

// CString::LoadString reads the chain's string tables once this library is loaded.
const bool kStringLoaderInstalled = (CString::SetStringLoader(&LoadStringFromChain), true);

} // namespace

bool ResourceChain::Add(std::shared_ptr<const ResourceModule> module) {
    if (module == nullptr)
        return false;
    ChainState& state = State();
    const std::lock_guard lock(state.mutex);
    // The name check and the append share one lock, so two threads cannot both add the same name.
    if (FindLocked(state, module->Name()) != nullptr)
        return false;
    state.modules.push_back(std::move(module));
    return true;
}

void ResourceChain::Remove(const ResourceModule* module) {
    ChainState& state = State();
    // Declared outside the locked block so that a module taken from the list is destroyed, if this
    // was its last reference, after the mutex is released.
    std::shared_ptr<const ResourceModule> released;
    {
        const std::lock_guard lock(state.mutex);
        const auto found = std::find_if(state.modules.begin(), state.modules.end(),
                                        [&](const auto& entry) { return entry.get() == module; });
        if (found != state.modules.end()) {
            released = std::move(*found);
            state.modules.erase(found);
        }
        // Checked even when the list had no such module, as a current module need not have been
        // added.
        if (state.current.get() == module)
            state.current.reset();
    }
}

std::shared_ptr<const ResourceModule> ResourceChain::FindModule(const std::string& name) {
    ChainState& state = State();
    const std::lock_guard lock(state.mutex);
    return FindLocked(state, name);
}

std::vector<std::shared_ptr<const ResourceModule>> ResourceChain::SearchOrder() {
    ChainState& state = State();
    const std::lock_guard lock(state.mutex);
    std::vector<std::shared_ptr<const ResourceModule>> order;
    order.reserve(state.modules.size() + 1);
    if (state.current != nullptr)
        order.push_back(state.current);
    for (const auto& module : state.modules) {
        // The current module already stands first and is skipped here, so it is searched once: a
        // list A, B, C with B current gives B, A, C.
        if (module != state.current)
            order.push_back(module);
    }
    return order;
}

std::shared_ptr<const ResourceModule> ResourceChain::Current() {
    ChainState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.current;
}

std::shared_ptr<const ResourceModule>
ResourceChain::SetCurrent(std::shared_ptr<const ResourceModule> module) {
    ChainState& state = State();
    const std::lock_guard lock(state.mutex);
    // After the swap the parameter holds the previous module, so no reference is dropped under the
    // lock.
    std::swap(state.current, module);
    return module;
}

std::shared_ptr<const DialogTemplate> ResourceChain::FindDialog(const ResourceId& id) {
    return FindTemplate(&ResourceModule::FindDialog, id);
}

std::shared_ptr<const MenuTemplate> ResourceChain::FindMenu(const ResourceId& id) {
    return FindTemplate(&ResourceModule::FindMenu, id);
}

std::shared_ptr<const ToolbarTemplate> ResourceChain::FindToolbar(const ResourceId& id) {
    return FindTemplate(&ResourceModule::FindToolbar, id);
}

std::optional<std::string> ResourceChain::LoadString(UINT id) {
    return FindFirst([&](const ResourceModule& module) { return module.LoadString(id); }).first;
}

std::shared_ptr<const Bitmap> ResourceChain::LoadBitmap(const ResourceId& id) {
    return FindFirst([&](const ResourceModule& module) { return module.LoadBitmap(id); }).first;
}

std::shared_ptr<const Cursor> ResourceChain::LoadCursor(const ResourceId& id) {
    return FindFirst([&](const ResourceModule& module) { return module.LoadCursor(id); }).first;
}

// Runs the same search as FindDialog but keeps the other half of the pair, the module that
// answered.
std::shared_ptr<const ResourceModule> ResourceChain::ModuleWithDialog(const ResourceId& id) {
    return FindFirst([&](const ResourceModule& module) { return module.FindDialog(id); }).second;
}
