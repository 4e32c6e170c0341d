/*
 * Forwards the C entry points to CorvanMirelModule, keeping no state.
 */
#include "module/ModuleEntryPoints.h"

#include "module/CorvanMirelModule.h"

int CorvanMirelStartup(void) {
    return CorvanMirelModule::Startup();
}

void CorvanMirelShutdown(void) {
    CorvanMirelModule::Shutdown();
}
