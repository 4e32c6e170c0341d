#pragma once
// A private folder under $TMPDIR (or /tmp) for the files a fuzz target hands to code that reads files;
// removed with everything in it when the object goes.

#include <cstddef>
#include <cstdint>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Replaces the file `name` in the folder with exactly these bytes (mode 0600); its full path.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    // Removes every file in the folder.
    void Clear() const;

private:
    std::string m_path;
};
