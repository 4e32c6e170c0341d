/*
 * Changes the environment for the lifetime of the object, so it must be made before Qt reads the
 * variable and outlive Qt's use of the folder.
 */
#include "QtRuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

QtRuntimeFolder::QtRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/')
        return;
    std::error_code failed;
    std::string pattern = (std::filesystem::temp_directory_path(failed) / "corvan-viewer-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the folder's real path.
    if (failed || mkdtemp(pattern.data()) == nullptr)
        return;
    m_path = pattern;
    setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
}

QtRuntimeFolder::~QtRuntimeFolder() {
    if (m_path.empty())
        return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
