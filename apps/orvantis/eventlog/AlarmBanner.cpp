/*
 * Keeps the alarm's wording as the bar's own window text, which is what OnPaint draws. Show sets
 * that text, asks for a repaint and has the docking frame show or hide the bar. Create must come
 * first, because it makes the window and docks it to the frame.
 */
#include "apps/orvantis/eventlog/AlarmBanner.h"

#include "platform/frames/CFrameWnd.h"
#include "platform/window/CPaintDC.h"

namespace {

constexpr int kMargin = 8;

} // namespace

const MessageTable& AlarmBanner::GetThisMessageMap() {
    static const MessageTable table{&CControlBar::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&AlarmBanner::OnPaint),
                                    }};
    return table;
}

bool AlarmBanner::Create(CFrameWnd& frame, UINT id) {
    // The style leaves out WS_VISIBLE, so the bar stays hidden until Show is given a fault.
    if (!CreateBar(nullptr, CBRS_TOP, CRect(0, 0, 600, Height), &frame, id))
        return false;
    EnableDocking(CBRS_ALIGN_TOP);
    frame.DockControlBar(this, AFX_IDW_DOCKBAR_TOP);
    return true;
}

std::string AlarmBanner::Text(const std::vector<std::string>& faults) {
    std::string text = "ALARM: ";
    for (std::size_t i = 0; i < faults.size(); ++i)
        text += (i == 0 ? "" : "; ") + faults[i];
    return text;
}

void AlarmBanner::Show(const std::vector<std::string>& faults) {
    SetWindowText(faults.empty() ? "" : Text(faults).c_str());
    Invalidate();
    // Visibility goes through the frame, which lays out its docked bars. With no docking frame,
    // the text changes but the visibility does not.
    if (CFrameWnd* frame = GetDockingFrame())
        frame->ShowControlBar(this, !faults.empty());
}

void AlarmBanner::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, Background);
    CString text;
    GetWindowText(text);
    dc.SetTextColor(Foreground);
    dc.SetBkMode(TRANSPARENT);
    CRect inside = client;
    // Insets the left and right edges and leaves the full height for centring; text too long for
    // the width ends in an ellipsis.
    inside.DeflateRect(kMargin, 0);
    dc.DrawText(text, &inside, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
