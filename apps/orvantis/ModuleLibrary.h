#pragma once
// The instrument module as the host loads it: by path (dlopen), then its start-up entry point before
// anything of it is used; its shutdown entry point, then dlclose, when the host is done with it. The
// host never links the module, so a missing or broken library is a failure it reports, not a crash.

#include <string>

class ModuleLibrary {
public:
    static constexpr const char* StartupSymbol = "CorvanMirelStartup";
    static constexpr const char* ShutdownSymbol = "CorvanMirelShutdown";

    ModuleLibrary() = default;
    ~ModuleLibrary() { Unload(); }
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // False, with a message that names the path and what went wrong, when the library is not there,
    // cannot be loaded, lacks an entry point or does not start; nothing of it stays loaded then.
    bool Load(const std::string& path, std::string& error);
    // Shutdown, then dlclose; nothing when not loaded.
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
    void (*m_shutdown)() = nullptr;
};
