#include "module/ModuleMessages.h"

#include "platform/window/WindowApi.h"

UINT WM_CORVANMIREL_EXTRASTATUS = 0;
UINT WM_CORVANMIREL_EXTRASTATUS_DIRECT = 0;
UINT WM_CORVANMIREL_UPDATEVIEW = 0;
UINT WM_LEFTBTN_ON_IMAGE_PRESSED = 0;
UINT WM_DO_DRAG_DROP = 0;
UINT WM_DONE_DRAG_DROP = 0;

const std::array<ModuleMessages::Registration, 6>& ModuleMessages::All() {
    static const std::array<Registration, 6> registrations{{
        {"Brenmar_CorvanMirel_ExtraStatus", &WM_CORVANMIREL_EXTRASTATUS},
        {"Brenmar_CorvanMirel_ExtraStatus_Direct", &WM_CORVANMIREL_EXTRASTATUS_DIRECT},
        {"Brenmar_CorvanMirel_UpdateView", &WM_CORVANMIREL_UPDATEVIEW},
        {"LeftBtnOnImagePressed", &WM_LEFTBTN_ON_IMAGE_PRESSED},
        {"WM_DO_DRAG_DROP", &WM_DO_DRAG_DROP},
        {"WM_DONE_DRAG_DROP", &WM_DONE_DRAG_DROP},
    }};
    return registrations;
}

BOOL ModuleMessages::RegisterAll() {
    BOOL allRegistered = TRUE;
    for (const Registration& registration : All()) {
        *registration.number = ::RegisterWindowMessage(registration.name);
        if (*registration.number == 0)
            allRegistered = FALSE;
    }
    return allRegistered;
}
