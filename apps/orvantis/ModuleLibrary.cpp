/*
 * Loads an instrument module and runs its entry points in order. Load checks the file, opens it,
 * finds both entry points and calls the start-up one; the members are set only after all of that
 * succeeds. A set handle therefore comes with a shutdown function, which Unload relies on.
 */
#include "apps/orvantis/ModuleLibrary.h"

#include "platform/base/SessionScope.h"

#include <dlfcn.h>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// A module cannot start in a session whose folder is unsafe; that is the reason a person needs, not
// only that it did not start.
std::string SessionFolderProblem() {
    // Called for its exception alone; the directory it returns is not used.
    try {
        SessionScope::RuntimeDirectory();
        return {};
    } catch (const std::runtime_error& unsafe) {
        return std::string(": ") + unsafe.what();
    }
}

} // namespace

// A module loaded earlier is unloaded first, so it is gone even when the new one fails.
bool ModuleLibrary::Load(const std::string& path, std::string& error) {
    Unload();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "the module library \"" + path + "\" is not there (or is not a file)";
        return false;
    }
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = "the module library \"" + path +
                "\" cannot be loaded: " + (reason != nullptr ? reason : "unknown");
        return false;
    }
    auto* startup = reinterpret_cast<int (*)()>(dlsym(handle, StartupSymbol));
    auto* shutdown = reinterpret_cast<void (*)()>(dlsym(handle, ShutdownSymbol));
    if (startup == nullptr || shutdown == nullptr) {
        dlclose(handle);
        error = "the module library \"" + path + "\" is not an instrument module (it lacks " + StartupSymbol +
                " or " + ShutdownSymbol + ")";
        return false;
    }
    // Zero means failure; shutdown still runs before the library is closed.
    if (startup() == 0) {
        shutdown();
        dlclose(handle);
        error = "the module library \"" + path + "\" did not start" + SessionFolderProblem();
        return false;
    }
    m_handle = handle;
    m_shutdown = shutdown;
    return true;
}

void ModuleLibrary::Unload() {
    if (m_handle == nullptr)
        return;
    // Must come before dlclose, which may unmap the function's code.
    m_shutdown();
    dlclose(m_handle);
    m_handle = nullptr;
    m_shutdown = nullptr;
}
