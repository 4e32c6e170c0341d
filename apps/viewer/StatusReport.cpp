/*
 * Passes a status record on in two independent ways, as shared items that are set and as messages
 * that carry serialized bytes. It keeps no state.
 */
#include "StatusReport.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/ModuleMessages.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"
#include "status/CInletSystemStatus.h"

void StatusReport::PublishStates(const CCorvanMirelStatus& record) {
    OrvStatusSetInt(OrvStatusItems::ErrorState, record.error);
    OrvStatusSetString(OrvStatusItems::ErrorText, record.GetErrorInfo());
    OrvStatusSetInt(OrvStatusItems::NotReadyState, record.notReady);
    OrvStatusSetString(OrvStatusItems::NotReadyText, record.GetNotReadyInfo());
}

void StatusReport::Send(HWND view, const CCorvanMirelStatus& record) {
    // SendMessage returns only after the window has handled the message, so handing over the
    // address of a local buffer works here. With a posted message the buffer would be gone too
    // early.
    auto bytes = record.ToWire();
    COPYDATASTRUCT copyData;
    copyData.dwData = WM_CORVANMIREL_EXTRASTATUS;
    copyData.cbData = static_cast<DWORD>(bytes.size());
    copyData.lpData = bytes.data();
    SendMessage(view, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));

    // Sent second, so the view already has the record when this message makes it refresh.
    CInletSystemStatus system;
    system.SetStatusInfo(record.GetStatusInfo());
    const auto systemBytes = system.ToWire();
    SendMessage(view, WM_INLETKERNEL_SYSTEMSTATUS.Number(), 0, reinterpret_cast<LPARAM>(systemBytes.data()));
}
