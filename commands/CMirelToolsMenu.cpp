/*
 * Routes the tools menu's commands to dialogs and, for the bed layout, on to the inlet kernel.
 * Communications, user configuration, plate generator and diagnostics use the handlers inherited
 * from the shared base menu; the plate feeder and bed layout handlers are its own. A command the
 * table does not list can still be found in the base table it links to.
 */
#include "commands/CMirelToolsMenu.h"

#include "config/PlateLoaderDialog.h"
#include "host/bedlayout/BedLayoutLibrary.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/CommandUIEntries.h"
#include "resources/CorvanMirelIds.h"

namespace {

// The one dialog result that leads to a request.
constexpr int kBedLayoutAccepted = 1;

} // namespace

const CRuntimeClass CMirelToolsMenu::runtimeClass =
    RuntimeClassFor<CMirelToolsMenu, CMirelCommandMenu>("CMirelToolsMenu");

const MessageTable& CMirelToolsMenu::GetThisMessageMap() {
    using M = CMirelToolsMenu;
    static const MessageTable table{
        &CMirelCommandMenu::GetThisMessageMap(),
        {
            OnCommand(ID_TOOLS_COMMUNICATIONS, &M::OnToolsCommunications),
            OnUpdateCommand(ID_TOOLS_COMMUNICATIONS, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_USER_CONFIGURATION, &M::OnToolsUserConfiguration),
            OnUpdateCommand(ID_TOOLS_USER_CONFIGURATION, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_FEEDER_PLATE, &M::OnToolsFeederPlate),
            OnUpdateCommand(ID_TOOLS_FEEDER_PLATE, &M::OnUpdateToolsFeederPlate),
            OnCommand(ID_TOOLS_PLATE_GENERATOR, &M::OnToolsPlateGenerator),
            OnUpdateCommand(ID_TOOLS_PLATE_GENERATOR, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_BED_LAYOUT, &M::OnToolsBedLayout),
            OnUpdateCommand(ID_TOOLS_BED_LAYOUT, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_DIAGNOSTICS, &M::OnToolsDiagnostics),
            OnUpdateCommand(ID_TOOLS_DIAGNOSTICS, &M::OnUpdateAlwaysEnabled),
        }};
    return table;
}

CMirelToolsMenu::CMirelToolsMenu()
    : CMirelCommandMenu(nullptr, kCaption, kResourceName) {}

CMirelToolsMenu::CMirelToolsMenu(CString caption)
    : CMirelCommandMenu(nullptr, caption, kResourceName) {}

CMirelToolsMenu::CMirelToolsMenu(CWnd* owner)
    : CMirelCommandMenu(owner, kCaption, kResourceName) {}

CMirelToolsMenu::~CMirelToolsMenu() = default;

void CMirelToolsMenu::OnToolsFeederPlate() {
    PlateLoaderDialog dialog(nullptr);
    dialog.DoModal();
}

// The flag is set at construction, so a configuration changed later does not alter this entry
// until a new menu is made.
void CMirelToolsMenu::OnUpdateToolsFeederPlate(CCmdUI* element) {
    element->Enable(m_bPlateFeederFitted);
}

void CMirelToolsMenu::OnToolsBedLayout() {
    // The dialog has to return first, because its result decides whether the kernel hears of the
    // layout. Any result other than 1 sends nothing.
    if (ShowBedLayoutDialog() == kBedLayoutAccepted)
        Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::BedLayoutAccepted, 0);
}
