/*
 * Draws a one-line status bar whose text is the window's own text. WM_SETTEXT goes to default
 * handling and then invalidates the bar, and OnPaint reads the text back, so no second copy is
 * kept here.
 */
#include "platform/frames/CStatusBar.h"

#include "platform/gdi/SystemColours.h"
#include "platform/window/CPaintDC.h"

const CRuntimeClass CStatusBar::runtimeClass = RuntimeClassFor<CStatusBar, CControlBar>("CStatusBar");

const MessageTable& CStatusBar::GetThisMessageMap() {
    static const MessageTable table{&CControlBar::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&CStatusBar::OnPaint),
                                        OnMessage(WM_SETTEXT, &CStatusBar::OnSetText),
                                    }};
    return table;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateBar(nullptr, style, CRect(0, 0, 0, kHeight), parent, id);
}

CSize CStatusBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    // The thickness is fixed and only the length depends on `stretch`: a horizontal bar is
    // wholeLength by 20 when stretched and 0 by 20 otherwise.
    return horizontal ? CSize(stretch ? wholeLength : 0, kHeight) : CSize(kHeight, stretch ? wholeLength : 0);
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CString text;
    GetWindowText(text);
    CRect textRect = client;
    textRect.left += kTextIndent;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM) {
    // The default handling stores the new text, so it comes before the repaint request.
    const LRESULT result = Default();
    Invalidate();
    return result;
}
