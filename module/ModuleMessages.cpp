#include "module/ModuleMessages.h"

const RegisteredMessageNumber WM_CORVANMIREL_UPDATEVIEW("Brenmar_CorvanMirel_UpdateView");
const RegisteredMessageNumber WM_LEFTBTN_ON_IMAGE_PRESSED("LeftBtnOnImagePressed");
const RegisteredMessageNumber WM_DO_DRAG_DROP("WM_DO_DRAG_DROP");
const RegisteredMessageNumber WM_DONE_DRAG_DROP("WM_DONE_DRAG_DROP");

// Holds pointers, so registration acts on the very objects defined above. A new message must be
// added to this list as well, with the array size raised here and in the declaration, or
// RegisterAll passes it by.
const std::array<const RegisteredMessageNumber*, 6>& ModuleMessages::All() {
    static const std::array<const RegisteredMessageNumber*, 6> all{
        &WM_CORVANMIREL_EXTRASTATUS,
        &WM_CORVANMIREL_EXTRASTATUS_DIRECT,
        &WM_CORVANMIREL_UPDATEVIEW,
        &WM_LEFTBTN_ON_IMAGE_PRESSED,
        &WM_DO_DRAG_DROP,
        &WM_DONE_DRAG_DROP,
    };
    return all;
}

BOOL ModuleMessages::RegisterAll() {
    return RegisteredMessageNumber::RegisterAll(All());
}
