// Resource scripts as the build tool and the viewer read them. The input is the script; the files it
// includes come from the seed folders, so the project's own scripts parse as far as they do in the build.

#include "platform/resources/DirectoryResourceFiles.h"
#include "platform/resources/ResourceScript.h"
#include "platform/resources/ResourceScriptError.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kScriptName = "fuzz.rc";

// The input as the script, every other file from the first seed folder that has it.
class FuzzResourceFiles : public ResourceFiles {
public:
    FuzzResourceFiles() {
        std::istringstream folders(FUZZ_SEED_FOLDERS);
        for (std::string folder; std::getline(folders, folder, ':');)
            m_folders.push_back(std::make_unique<DirectoryResourceFiles>(folder));
    }

    void SetScript(const std::uint8_t* data, std::size_t size) { m_script.assign(data, data + size); }

    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override {
        if (path == kScriptName)
            return m_script;
        for (const auto& folder : m_folders) {
            if (auto bytes = folder->Read(path))
                return bytes;
        }
        return std::nullopt;
    }

private:
    std::vector<std::unique_ptr<DirectoryResourceFiles>> m_folders;
    std::vector<std::uint8_t> m_script;
};

// Looks up every resource the script made, as the resource chain does when code asks for them.
void LookUpEverything(const ResourceScript& script) {
    for (const DialogTemplate& dialog : script.Dialogs())
        script.FindDialog(dialog.id);
    for (const MenuTemplate& menu : script.Menus())
        script.FindMenu(menu.id);
    for (const ToolbarTemplate& toolbar : script.Toolbars())
        script.FindToolbar(toolbar.id);
    for (const FileReference& bitmap : script.Bitmaps())
        script.FindBitmap(bitmap.id);
    for (const auto& [id, text] : script.Strings())
        script.FindString(id);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzResourceFiles files;
    files.SetScript(data, size);
    try {
        LookUpEverything(ResourceScript::Parse(kScriptName, files));
    } catch (const ResourceScriptError&) {
        // A refused script is the expected answer to most inputs.
    }
    return 0;
}
