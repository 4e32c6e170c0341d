#pragma once
// The module's registered window messages, each a number registered under its fixed name for the
// current session (RegisteredMessageNumber). Start-up registers them all; message tables refer to
// the numbers by address and read them at dispatch. The two status messages are the wire protocol's
// (StatusReportMessages), shared with the inlet kernel and the host.

#include "host/inlet/RegisteredMessageNumber.h"
#include "host/inlet/StatusReportMessages.h"

#include <array>

extern const RegisteredMessageNumber WM_CORVANMIREL_UPDATEVIEW;   // "Brenmar_CorvanMirel_UpdateView"
extern const RegisteredMessageNumber WM_LEFTBTN_ON_IMAGE_PRESSED; // "LeftBtnOnImagePressed"
extern const RegisteredMessageNumber WM_DO_DRAG_DROP;             // "WM_DO_DRAG_DROP"
extern const RegisteredMessageNumber WM_DONE_DRAG_DROP;           // "WM_DONE_DRAG_DROP"

class ModuleMessages {
public:
    // Every message above, in the order declared.
    static const std::array<const RegisteredMessageNumber*, 6>& All();
    // Registers every name in the current session; TRUE when each got a number.
    static BOOL RegisterAll();
};
