/*
 * Keeps each window's menu bar as a handle in its session record, while MenuTable decides which
 * menu handles exist. Window calls look up the record first and answer null or FALSE without one.
 * SetMenu stores, then announces through DrawMenuBar.
 */
#include "platform/frames/MenuApi.h"

#include "platform/frames/FrameConstants.h"
#include "platform/frames/MenuTable.h"
#include "platform/window/CWindowSession.h"

namespace {

WindowRecord* RecordOf(HWND window) {
    CWindowSession* session = CWindowSession::CurrentIfAny();
    return session == nullptr ? nullptr : session->Windows().Find(window);
}

} // namespace

HMENU GetMenu(HWND window) {
    const WindowRecord* record = RecordOf(window);
    return record == nullptr ? nullptr : record->menu;
}

BOOL SetMenu(HWND window, HMENU menu) {
    WindowRecord* record = RecordOf(window);
    // Null skips the table check, so it removes the bar; an unknown handle leaves the old one.
    if (record == nullptr || (menu != nullptr && !MenuTable::Instance().IsMenu(menu)))
        return FALSE;
    // Stored before notifying, so observers calling GetMenu see the new menu.
    record->menu = menu;
    return DrawMenuBar(window);
}

BOOL DrawMenuBar(HWND window) {
    if (RecordOf(window) == nullptr)
        return FALSE;
    // RecordOf found a record, so a current session exists here.
    CWindowSession::Current().Observers().NotifyStateChanged(window, static_cast<int>(FrameAspect::MenuBar));
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return MenuTable::Instance().IsMenu(menu) ? TRUE : FALSE;
}

BOOL DestroyMenu(HMENU menu) {
    return MenuTable::Instance().Destroy(menu) ? TRUE : FALSE;
}
