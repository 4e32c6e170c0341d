#pragma once
// A parsed resource script: dialog templates, menus, the string table, toolbars, and the bitmaps and
// cursors it names. ResourceScriptParser.h describes the syntax.

#include "platform/resources/DialogTemplate.h"
#include "platform/resources/FileReference.h"
#include "platform/resources/MenuTemplate.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ToolbarTemplate.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ResourceScript {
public:
    // Parses the script at `path` and the headers it includes, all read from `files`.
    // Throws ResourceScriptError naming the file and line of the first fault.
    static ResourceScript Parse(const std::string& path, const ResourceFiles& files);

    const std::string& Path() const { return m_path; }
    const std::vector<DialogTemplate>& Dialogs() const { return m_dialogs; }
    const std::vector<MenuTemplate>& Menus() const { return m_menus; }
    const std::vector<ToolbarTemplate>& Toolbars() const { return m_toolbars; }
    const std::vector<FileReference>& Bitmaps() const { return m_bitmaps; }
    const std::vector<FileReference>& Cursors() const { return m_cursors; }
    const std::map<UINT, std::string>& Strings() const { return m_strings; }
    // Every file the script is made of: the script first, then its headers in the order read.
    const std::vector<std::string>& SourceFiles() const { return m_sourceFiles; }

    // Lookups: nullptr or nothing when there is no such resource.
    const DialogTemplate* FindDialog(const ResourceId& id) const;
    const MenuTemplate* FindMenu(const ResourceId& id) const;
    const ToolbarTemplate* FindToolbar(const ResourceId& id) const;
    const FileReference* FindBitmap(const ResourceId& id) const;
    const FileReference* FindCursor(const ResourceId& id) const;
    std::optional<std::string> FindString(UINT id) const;
    // The value of a name defined by the script or its headers (#define or constexpr).
    std::optional<std::int64_t> FindSymbol(const std::string& name) const;

private:
    friend class ResourceScriptParser;

    std::string m_path;
    std::vector<DialogTemplate> m_dialogs;
    std::vector<MenuTemplate> m_menus;
    std::vector<ToolbarTemplate> m_toolbars;
    std::vector<FileReference> m_bitmaps;
    std::vector<FileReference> m_cursors;
    std::map<UINT, std::string> m_strings;
    std::vector<std::string> m_sourceFiles;
    std::map<std::string, std::optional<std::int64_t>> m_symbols;
};
