/*
 * Builds a module in one step: the script is parsed, then each picture file it names is read and
 * decoded. A failure throws out of the constructor, so no partly filled module exists. Picture
 * lookups scan the decoded lists and return shared pointers, so a picture can outlive its module.
 */
#include "platform/resources/ResourceModule.h"

#include "platform/resources/BitmapFormatError.h"
#include "platform/resources/DirectoryResourceFiles.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/ResourceScriptError.h"

#include <algorithm>

namespace {

template <typename Picture>
std::shared_ptr<const Picture>
FindPicture(const std::vector<std::pair<ResourceId, std::shared_ptr<const Picture>>>& pictures,
            const ResourceId& id) {
    // The scan runs in script order, so the first of several pictures with equal ids wins.
    const auto found =
        std::find_if(pictures.begin(), pictures.end(), [&](const auto& entry) { return entry.first == id; });
    return found == pictures.end() ? nullptr : found->second;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_script must stay declared before m_bitmaps and m_cursors, which are decoded from its
// references.
ResourceModule::ResourceModule(std::string name, const std::string& scriptPath, const ResourceFiles& files)
    : m_name(std::move(name))
    , m_script(ResourceScript::Parse(scriptPath, files))
    , m_bitmaps(DecodeAll<Bitmap>(m_script.Bitmaps(), files, "bitmap",
                                  [](std::span<const std::uint8_t> bytes) { return Bitmap::FromBmp(bytes); }))
    , m_cursors(
          DecodeAll<Cursor>(m_script.Cursors(), files, "cursor",
                            [](std::span<const std::uint8_t> bytes) { return Cursor::FromCur(bytes); })) {}

std::shared_ptr<const ResourceModule> ResourceModule::FromFile(std::string name,
                                                               const std::string& scriptFile) {
    const auto slash = scriptFile.rfind('/');
    // "res/app.rc" splits into "res" and "app.rc", and a bare "app.rc" gets the folder ".". For
    // "/app.rc" the slash itself is kept, because DirectoryResourceFiles takes an empty folder to
    // mean the path as it stands, which would be relative to the working directory.
    const std::string folder =
        slash == std::string::npos ? "." : scriptFile.substr(0, slash == 0 ? 1 : slash);
    const std::string fileName = slash == std::string::npos ? scriptFile : scriptFile.substr(slash + 1);
    const DirectoryResourceFiles files(folder);
    return std::make_shared<const ResourceModule>(std::move(name), fileName, files);
}

std::shared_ptr<const Bitmap> ResourceModule::LoadBitmap(const ResourceId& id) const {
    return FindPicture(m_bitmaps, id);
}

std::shared_ptr<const Cursor> ResourceModule::LoadCursor(const ResourceId& id) const {
    return FindPicture(m_cursors, id);
}

template <typename Picture, typename Decode>
ResourceModule::Pictures<Picture> ResourceModule::DecodeAll(const std::vector<FileReference>& references,
                                                            const ResourceFiles& files, const char* kind,
                                                            Decode decode) {
    Pictures<Picture> pictures;
    for (const FileReference& reference : references) {
        const auto bytes = files.Read(reference.path);
        // Only a file that could not be read is refused here; an existing but empty file goes on
        // to the decoder.
        if (!bytes)
            throw ResourceScriptError(reference.file, reference.line,
                                      std::string("cannot read ") + kind + " file '" + reference.path + "'");
        // The decoder knows nothing of the script, so its format error is rethrown with the line
        // that names the file. Other exceptions pass through unchanged.
        try {
            pictures.emplace_back(reference.id, std::make_shared<const Picture>(decode(*bytes)));
        } catch (const BitmapFormatError& error) {
            throw ResourceScriptError(reference.file, reference.line,
                                      std::string(kind) + " file '" + reference.path + "': " + error.what());
        }
    }
    return pictures;
}
