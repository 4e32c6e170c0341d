#pragma once
// The two functions the host calls by name (dlsym) around the module's life:
//
//     void* module = dlopen("libCorvanMirel.so", RTLD_NOW);
//     auto startup = reinterpret_cast<int (*)()>(dlsym(module, "CorvanMirelStartup"));
//     startup();                     // before any other call into the module
//     ...
//     auto shutdown = reinterpret_cast<void (*)()>(dlsym(module, "CorvanMirelShutdown"));
//     shutdown();                    // after the host has destroyed every object of the module
//     dlclose(module);
//
// Both on the host's user-interface thread, with the host's window session installed. Calling start-up
// twice is harmless (CorvanMirelModule).

#include "module/ModuleExport.h"

extern "C" {
// Nonzero when the module started completely.
CORVANMIREL_EXPORT int CorvanMirelStartup(void);
CORVANMIREL_EXPORT void CorvanMirelShutdown(void);
}
