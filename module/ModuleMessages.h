#pragma once
// The module's registered window messages. Start-up registers each name and keeps its number in the
// variable beside it; message tables refer to the variables by address and read them at dispatch.
// 0 until start-up has run.

#include "platform/base/Types.h"

#include <array>

extern UINT WM_CORVANMIREL_EXTRASTATUS;        // "Brenmar_CorvanMirel_ExtraStatus"
extern UINT WM_CORVANMIREL_EXTRASTATUS_DIRECT; // "Brenmar_CorvanMirel_ExtraStatus_Direct"
extern UINT WM_CORVANMIREL_UPDATEVIEW;         // "Brenmar_CorvanMirel_UpdateView"
extern UINT WM_LEFTBTN_ON_IMAGE_PRESSED;       // "LeftBtnOnImagePressed"
extern UINT WM_DO_DRAG_DROP;                   // "WM_DO_DRAG_DROP"
extern UINT WM_DONE_DRAG_DROP;                 // "WM_DONE_DRAG_DROP"

class ModuleMessages {
public:
    struct Registration {
        const char* name;
        UINT* number;
    };

    static const std::array<Registration, 6>& All();
    // Registers every name in the current session; TRUE when each got a number.
    static BOOL RegisterAll();
};
