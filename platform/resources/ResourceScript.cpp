/*
 * Has a parser fill a new script, then answers lookups from what was collected. Dialogs, menus,
 * toolbars and file references are scanned by id, while strings and symbols are found by key.
 */
#include "platform/resources/ResourceScript.h"

#include "platform/resources/ResourceScriptParser.h"

#include <algorithm>

namespace {

// The first of several equal ids wins. The pointer leads into the script's own vector, so it is
// valid only while that script lives and the vector is unchanged.
template <typename Resource>
const Resource* FindById(const std::vector<Resource>& resources, const ResourceId& id) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&](const Resource& resource) { return resource.id == id; });
    return found == resources.end() ? nullptr : &*found;
}

} // namespace

ResourceScript ResourceScript::Parse(const std::string& path, const ResourceFiles& files) {
    ResourceScript script;
    // The parser is a temporary that works on the local script by reference; if it throws, the
    // caller receives no script at all.
    ResourceScriptParser(files, script).Parse(path);
    return script;
}

const DialogTemplate* ResourceScript::FindDialog(const ResourceId& id) const {
    return FindById(m_dialogs, id);
}

const MenuTemplate* ResourceScript::FindMenu(const ResourceId& id) const {
    return FindById(m_menus, id);
}

const ToolbarTemplate* ResourceScript::FindToolbar(const ResourceId& id) const {
    return FindById(m_toolbars, id);
}

const FileReference* ResourceScript::FindBitmap(const ResourceId& id) const {
    return FindById(m_bitmaps, id);
}

const FileReference* ResourceScript::FindCursor(const ResourceId& id) const {
    return FindById(m_cursors, id);
}

// Returns a copy of the text, which, unlike the pointers above, does not depend on the script's
// lifetime.
std::optional<std::string> ResourceScript::FindString(UINT id) const {
    const auto found = m_strings.find(id);
    if (found == m_strings.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> ResourceScript::FindSymbol(const std::string& name) const {
    const auto found = m_symbols.find(name);
    if (found == m_symbols.end())
        return std::nullopt;
    return found->second;
}
