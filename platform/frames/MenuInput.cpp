/*
 * Plays the user's part in menus by sending a window the messages that real menu use would cause.
 * Pointing at an item opens the popups above it first, so update rules run before its enabled
 * state is read; choosing adds the close and the posted command. Popup menus are answered
 * separately, by a handler or from a queue of prepared choices that all callers share.
 */
#include "platform/frames/MenuInput.h"

#include "platform/frames/MenuApi.h"
#include "platform/frames/MenuTable.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <deque>

namespace {

struct PopupChoices {
    std::deque<UINT> queued;
    PopupMenuHandler* handler = nullptr;
};

PopupChoices& Choices() {
    static PopupChoices choices;
    return choices;
}

void SendInitPopup(HWND window, HMENU popup, std::size_t position) {
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                MAKELPARAM(static_cast<WORD>(position), FALSE));
}

// Opens the popups down to the item, looking again after each one since update rules may change
// the menus; false when the item is gone or a popup on the way is disabled.
bool OpenPopupsTo(HWND window, HMENU menuBar, UINT commandId) {
    MenuTable& table = MenuTable::Instance();
    for (std::size_t depth = 0;; ++depth) {
        const std::vector<MenuTable::Location> path = table.PathTo(menuBar, commandId);
        // The last location is the item itself, those before it are popups. With a path of two,
        // depth 0 opens the popup and depth 1 returns true; an empty path returns false at once.
        if (depth + 1 >= path.size())
            return !path.empty();
        const MenuItemRecord& popupItem = path[depth].Item();
        if (!popupItem.IsEnabled())
            return false;
        SendInitPopup(window, popupItem.subMenu, path[depth].index);
    }
}

} // namespace

bool MenuInput::PointAtMenuItem(HWND window, UINT commandId) {
    HMENU menuBar = GetMenu(window);
    if (menuBar == nullptr)
        return false;
    SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menuBar), 0);
    bool enabled = false;
    if (OpenPopupsTo(window, menuBar, commandId)) {
        // Looked up again because the update rules just run may have removed the item or changed
        // its state.
        const auto item = MenuTable::Instance().Locate(menuBar, commandId, MF_BYCOMMAND);
        if (item) {
            enabled = item->Item().IsEnabled();
            SendMessage(window, WM_MENUSELECT,
                        MAKEWPARAM(static_cast<WORD>(commandId), static_cast<WORD>(item->Item().flags)),
                        reinterpret_cast<LPARAM>(item->menu->handle));
        }
    }
    DispatchPending();
    return enabled;
}

bool MenuInput::ChooseMenuItem(HWND window, UINT commandId) {
    const bool enabled = PointAtMenuItem(window, commandId);
    // The menu is closed even when the item is disabled, and always before the command is posted,
    // so the command's handler runs with no menu open.
    CloseMenu(window);
    if (!enabled)
        return false;
    PostMessage(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(commandId), 0), 0);
    DispatchPending();
    return true;
}

HMENU MenuInput::OpenMenuBarPopup(HWND window, int position) {
    HMENU menuBar = GetMenu(window);
    const auto location = MenuTable::Instance().Locate(menuBar, static_cast<UINT>(position), MF_BYPOSITION);
    if (!location || !location->Item().IsPopup())
        return nullptr;
    HMENU popup = location->Item().subMenu;
    SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menuBar), 0);
    SendInitPopup(window, popup, static_cast<std::size_t>(position));
    CloseMenu(window);
    return popup;
}

void MenuInput::CloseMenu(HWND window) {
    // Flags of 0xFFFF with a null menu handle are the classic sign that the menu has closed.
    SendMessage(window, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    DispatchPending();
}

void MenuInput::ChooseInNextPopup(UINT commandId) {
    Choices().queued.push_back(commandId);
}

void MenuInput::ClearPopupChoices() {
    Choices().queued.clear();
}

PopupMenuHandler* MenuInput::SetPopupMenuHandler(PopupMenuHandler* handler) {
    PopupMenuHandler* previous = Choices().handler;
    // Only the pointer is kept, so the handler must live until it is replaced; the previous one is
    // returned so that the caller can put it back.
    Choices().handler = handler;
    return previous;
}

UINT MenuInput::ChooseFromPopup(HMENU popup, CPoint screenPoint, HWND owner) {
    PopupChoices& choices = Choices();
    // A handler takes precedence and leaves the queue untouched. Otherwise choices are used up in
    // the order they were queued, and 0 means nothing was chosen.
    if (choices.handler != nullptr)
        return choices.handler->ChooseFromPopup(popup, screenPoint, owner);
    if (choices.queued.empty())
        return 0;
    const UINT chosen = choices.queued.front();
    choices.queued.pop_front();
    return chosen;
}
