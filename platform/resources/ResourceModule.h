#pragma once
// The resources of one library: its parsed script with the bitmaps and cursors decoded once, when the
// module is made. Immutable afterwards, so lookups need no lock.

#include "platform/resources/Bitmap.h"
#include "platform/resources/Cursor.h"
#include "platform/resources/ResourceScript.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ResourceModule {
public:
    // Parses the script at `scriptPath` in `files` and decodes every bitmap and cursor it names.
    // Throws ResourceScriptError naming the file and line of the first fault (a missing or damaged
    // picture is reported at the line that names it).
    ResourceModule(std::string name, const std::string& scriptPath, const ResourceFiles& files);

    // A module from a script on disk; the files it names are read relative to its folder.
    static std::shared_ptr<const ResourceModule> FromFile(std::string name, const std::string& scriptFile);

    const std::string& Name() const { return m_name; }
    const ResourceScript& Script() const { return m_script; }

    // Lookups: nullptr or nothing when the module has no such resource.
    const DialogTemplate* FindDialog(const ResourceId& id) const { return m_script.FindDialog(id); }
    const MenuTemplate* FindMenu(const ResourceId& id) const { return m_script.FindMenu(id); }
    const ToolbarTemplate* FindToolbar(const ResourceId& id) const { return m_script.FindToolbar(id); }
    std::optional<std::string> LoadString(UINT id) const { return m_script.FindString(id); }
    std::shared_ptr<const Bitmap> LoadBitmap(const ResourceId& id) const;
    std::shared_ptr<const Cursor> LoadCursor(const ResourceId& id) const;

private:
    template <typename Picture>
    using Pictures = std::vector<std::pair<ResourceId, std::shared_ptr<const Picture>>>;

    template <typename Picture, typename Decode>
    static Pictures<Picture> DecodeAll(const std::vector<FileReference>& references,
                                       const ResourceFiles& files, const char* kind, Decode decode);

    std::string m_name;
    ResourceScript m_script;
    Pictures<Bitmap> m_bitmaps;
    Pictures<Cursor> m_cursors;
};
