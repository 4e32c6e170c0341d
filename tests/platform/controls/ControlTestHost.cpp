/*
 * Records what controls tell their parent and what the window session tells its observers, so that
 * tests can compare both afterwards. WindowProc turns WM_COMMAND and WM_NOTIFY into Notification
 * entries, stores them, and then runs the test's callbacks. State changes arrive separately
 * through WindowStateChanged and go into their own list, so the order between the two lists is not
 * kept.
 */
#include "ControlTestHost.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlStructures.h"
#include "platform/window/CWindowSession.h"

namespace {

// The codes whose lParam is read as an NMLISTVIEW; the cast in WindowProc relies on this check.
bool IsListViewCode(UINT code) {
    return code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED || code == LVN_BEGINDRAG ||
           code == LVN_INSERTITEM || code == LVN_DELETEITEM || code == LVN_COLUMNCLICK;
}

} // namespace

ControlTestHost::ControlTestHost() {
    CreateEx(0, nullptr, "Control test host", WS_POPUP | WS_VISIBLE, 100, 100, 640, 480, nullptr, nullptr);
    CWindowSession::Current().Observers().Add(this);
}

ControlTestHost::~ControlTestHost() {
    // The window session may already have ended, in which case there is no observer list left to
    // leave.
    if (CWindowSession* session = CWindowSession::CurrentIfAny())
        session->Observers().Remove(this);
}

std::vector<UINT> ControlTestHost::Codes(UINT id) const {
    std::vector<UINT> codes;
    for (const Notification& notification : m_notifications)
        if (id == 0 || notification.id == id)
            codes.push_back(notification.code);
    return codes;
}

std::vector<int> ControlTestHost::StateChanges(HWND window) const {
    std::vector<int> aspects;
    for (const auto& [changed, aspect] : m_stateChanges)
        if (changed == window)
            aspects.push_back(aspect);
    return aspects;
}

void ControlTestHost::Clear() {
    m_notifications.clear();
    m_stateChanges.clear();
}

LRESULT ControlTestHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero lParam means a menu or accelerator command, not a control, and goes to the default
    // handling.
    if (message == WM_COMMAND && lParam != 0) {
        Notification notification;
        notification.message = message;
        notification.id = LOWORD(wParam);
        notification.code = HIWORD(wParam);
        m_notifications.push_back(notification);
        if (onNotification)
            onNotification(notification);
        return 0;
    }
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        Notification notification;
        notification.message = message;
        notification.id = static_cast<UINT>(header.idFrom);
        notification.code = header.code;
        // Codes outside both branches, such as NM_SETFOCUS, keep the default item of -1, because
        // just their header is read.
        if (IsListViewCode(header.code)) {
            const auto& list = *reinterpret_cast<const NMLISTVIEW*>(lParam);
            notification.item = list.iItem;
            notification.subItem = list.iSubItem;
            notification.oldState = list.uOldState;
            notification.newState = list.uNewState;
            notification.point = list.ptAction;
        } else if (header.code == NM_CLICK || header.code == NM_DBLCLK) {
            const auto& activate = *reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            notification.item = activate.iItem;
            notification.subItem = activate.iSubItem;
            notification.point = activate.ptAction;
        }
        m_notifications.push_back(notification);
        // The callback gets the local copy, so it stays valid even if the callback calls Clear()
        // or sets off further notifications that make the vector grow.
        if (onNotification)
            onNotification(notification);
        return answerNotify ? answerNotify(header) : 0;
    }
    if (message == WM_DRAWITEM && drawItem) {
        drawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void ControlTestHost::WindowStateChanged(HWND window, int aspect) {
    m_stateChanges.emplace_back(window, aspect);
}
