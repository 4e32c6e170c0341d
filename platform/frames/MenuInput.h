#pragma once
// Menus as a person uses them. Choosing from a window's menu bar opens the popups on the way (each
// gets WM_INITMENUPOPUP, so the update rules run), points at the item (WM_MENUSELECT, so the frame
// shows its prompt), and chooses it only when it is enabled then: WM_COMMAND with its id is posted
// to the window and the pending messages run. Popups shown with TrackPopupMenu take the choices
// queued here, in order, unless a presentation handles them.

#include "platform/base/CPoint.h"
#include "platform/frames/PopupMenuHandler.h"
#include "platform/window/WindowTypes.h"

class MenuInput {
public:
    // False when the window's menu bar has no such item, or it (or a popup on the way) is disabled.
    static bool ChooseMenuItem(HWND window, UINT commandId);
    // Opens the popup at that position of the menu bar, as a person looking at it, and closes it
    // again; answers the popup (null when there is none).
    static HMENU OpenMenuBarPopup(HWND window, int position);
    // Opens the popups leading to the item and points at it without choosing it; the menu stays
    // open (the frame shows the item's prompt) until CloseMenu.
    static bool PointAtMenuItem(HWND window, UINT commandId);
    static void CloseMenu(HWND window);

    // The next popup tracked chooses this command (0: the person dismisses it).
    static void ChooseInNextPopup(UINT commandId);
    static void ClearPopupChoices();
    // A presentation that shows popups itself; null goes back to the queued choices. Not owned.
    static PopupMenuHandler* SetPopupMenuHandler(PopupMenuHandler* handler);
    // What TrackPopupMenu asks: the chosen command, 0 for none.
    static UINT ChooseFromPopup(HMENU popup, CPoint screenPoint, HWND owner);
};
