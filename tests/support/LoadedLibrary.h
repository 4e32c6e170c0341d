#pragma once
// A shared library loaded as the host loads it (dlopen), closed again at the end of the test.

#include <dlfcn.h>

class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path)
        : m_handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        if (m_handle != nullptr)
            dlclose(m_handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }
    bool Exports(const char* symbol) const { return dlsym(m_handle, symbol) != nullptr; }
    template <class Function> Function* Find(const char* symbol) const {
        return reinterpret_cast<Function*>(dlsym(m_handle, symbol));
    }

private:
    void* m_handle;
};
