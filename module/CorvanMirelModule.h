#pragma once
// The module-wide objects and the module's start-up and shutdown. The host calls start-up after loading
// the library and shutdown before unloading it (ModuleEntryPoints.h); everything here runs on the host's
// user-interface thread.
//
// Start-up joins the resource chain, registers the module's window messages (ModuleMessages.h) and
// opens the reader of "GLOBAL_STATUS_INLET". The current status record and the status counter belong
// to the status view (CCorvanMirelStatusView), the one owner of the status path. A second start-up
// changes nothing it already did, except that it registers the messages again, so a window session
// started since gets its own numbers; a reader opened in another session is reopened.

#include "platform/base/Types.h"

#include <memory>

class CShareMem;
class ResourceModule;

class CorvanMirelModule {
public:
    // TRUE when every part started.
    static BOOL Startup();
    // Closes the block reader and leaves the resource chain where start-up joined it.
    static void Shutdown();
    static BOOL IsStarted();

    // The module's own resources, for loading "from the module's own resources"; nullptr when the
    // embedded script could not be made.
    static std::shared_ptr<const ResourceModule> Resources();
    // The same as the instance handle that loads bitmaps and cursors from it; null without them.
    static HINSTANCE Instance();
    // The reader of "GLOBAL_STATUS_INLET" while the module is started, else nullptr.
    static CShareMem* StatusBlock();
};
