#pragma once
// Chooses from a popup menu shown with TrackPopupMenu: a presentation shows it to a person; without
// one, the choices queued with MenuInput are taken.

#include "platform/base/CPoint.h"
#include "platform/window/WindowTypes.h"

class PopupMenuHandler {
public:
    virtual ~PopupMenuHandler() = default;
    // The chosen command id, 0 when the popup was dismissed.
    virtual UINT ChooseFromPopup(HMENU popup, CPoint screenPoint, HWND owner) = 0;
};
