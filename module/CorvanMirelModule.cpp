#include "module/CorvanMirelModule.h"

#include "host/inlet/InletKernelMessages.h"
#include "module/CGlobalInletStatusShareMem.h"
#include "module/ModuleMessages.h"
#include "platform/base/SessionScope.h"
#include "platform/resources/ResourceChain.h"

#include <string>

// Made by add_resource_script from resources/CorvanMirel.rc.
std::shared_ptr<const ResourceModule> CorvanMirelResources();

namespace {

struct ModuleState {
    bool started = false;
    bool joinedChain = false; // start-up added the module, so shutdown takes it out again
    std::unique_ptr<CGlobalInletStatusShareMem> statusBlock;
    std::string statusBlockSession;
};

ModuleState& ThisModule() {
    static ModuleState state;
    return state;
}

// The embedded module joins the chain when the library loads; this covers a host that took it out.
BOOL JoinResourceChain(ModuleState& state) {
    const std::shared_ptr<const ResourceModule> resources = CorvanMirelModule::Resources();
    if (!resources)
        return FALSE;
    if (ResourceChain::FindModule(resources->Name()) == resources)
        return TRUE;
    if (!ResourceChain::Add(resources))
        return FALSE;
    state.joinedChain = true;
    return TRUE;
}

void LeaveResourceChain(ModuleState& state) {
    if (!state.joinedChain)
        return;
    if (const std::shared_ptr<const ResourceModule> resources = CorvanMirelModule::Resources())
        ResourceChain::Remove(resources.get());
    state.joinedChain = false;
}

BOOL OpenStatusBlock(ModuleState& state) {
    if (!state.statusBlock || state.statusBlockSession != SessionScope::Name()) {
        state.statusBlock = std::make_unique<CGlobalInletStatusShareMem>();
        state.statusBlockSession = SessionScope::Name();
    }
    return state.statusBlock->IsDeclared();
}

} // namespace

BOOL CorvanMirelModule::Startup() {
    ModuleState& state = ThisModule();
    const BOOL joined = JoinResourceChain(state);
    // The inlet kernel's numbers too: message tables read them in place, so they must be this
    // session's before the first message arrives, not only after someone has asked for them.
    const BOOL registered = ModuleMessages::RegisterAll() && InletKernelMessages::RegisterAll();
    const BOOL opened = OpenStatusBlock(state);
    state.started = true;
    return joined && registered && opened ? TRUE : FALSE;
}

void CorvanMirelModule::Shutdown() {
    ModuleState& state = ThisModule();
    state.statusBlock.reset();
    state.statusBlockSession.clear();
    LeaveResourceChain(state);
    state.started = false;
}

HINSTANCE CorvanMirelModule::Instance() {
    return reinterpret_cast<HINSTANCE>(const_cast<ResourceModule*>(Resources().get()));
}

BOOL CorvanMirelModule::IsStarted() {
    return ThisModule().started ? TRUE : FALSE;
}

std::shared_ptr<const ResourceModule> CorvanMirelModule::Resources() {
    return CorvanMirelResources();
}

CShareMem* CorvanMirelModule::StatusBlock() {
    return ThisModule().statusBlock.get();
}
