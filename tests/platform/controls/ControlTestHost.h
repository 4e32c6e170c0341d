#pragma once
// A visible top-level window for control tests: it records, in order, every notification its
// controls send (WM_COMMAND and WM_NOTIFY), can answer WM_NOTIFY and draw owner-drawn items, and
// records the observer's state-change events.

#include "platform/base/CPoint.h"
#include "platform/controls/ControlAspect.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowObserver.h"

#include <functional>
#include <utility>
#include <vector>

class ControlTestHost : public CWnd, public WindowObserver {
public:
    struct Notification {
        UINT message = 0;
        UINT id = 0;
        UINT code = 0;
        // WM_NOTIFY of a list view: the row, the states and the point it carries.
        int item = -1;
        int subItem = 0;
        UINT oldState = 0;
        UINT newState = 0;
        CPoint point;
    };

    ControlTestHost();
    ~ControlTestHost() override;

    const std::vector<Notification>& Notifications() const { return m_notifications; }
    // The notification codes in order, of one control or of all (id 0).
    std::vector<UINT> Codes(UINT id = 0) const;
    // The observer's WindowStateChanged events of a window, as aspect codes.
    std::vector<int> StateChanges(HWND window) const;
    void Clear();

    // Runs while a notification is being handled (after it is recorded).
    std::function<void(const Notification&)> onNotification;
    // Answers WM_NOTIFY; 0 when unset.
    std::function<LRESULT(const NMHDR&)> answerNotify;
    // Draws an owner-drawn item; unset leaves WM_DRAWITEM to the default handling.
    std::function<void(LPDRAWITEMSTRUCT)> drawItem;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void WindowStateChanged(HWND window, int aspect) override;

private:
    std::vector<Notification> m_notifications;
    std::vector<std::pair<HWND, int>> m_stateChanges;
};
