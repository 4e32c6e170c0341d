#pragma once
// The alarm along the top of the main window while a fault stands: white on red, naming every fault
// that stands. It is hidden when none does; the event log keeps what happened.

#include "platform/frames/CControlBar.h"

#include <string>
#include <vector>

class CFrameWnd;

class AlarmBanner : public CControlBar {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int Height = 26;
    static constexpr COLORREF Background = RGB(200, 0, 0);
    static constexpr COLORREF Foreground = RGB(255, 255, 255);

    // Docked at the top of `frame`, hidden, with the control id `id`; false when it cannot be made.
    bool Create(CFrameWnd& frame, UINT id);
    // Shown with the faults, or hidden when there are none.
    void Show(const std::vector<std::string>& faults);
    // "ALARM: <fault>; <fault>".
    static std::string Text(const std::vector<std::string>& faults);

protected:
    void OnPaint();
};
