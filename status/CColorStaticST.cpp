/*
 * Answers its own reflected colour request with either the steady colours or those of the current
 * flash phase. Text and background each have a mode and a phase, but one timer advances both. A
 * tick flips the phases and invalidates the control, and the repaint asks CtlColor again. The
 * brushes are made ahead, whenever a background colour is set.
 */
#include "status/CColorStaticST.h"

#include "platform/gdi/SystemColours.h"
#include "platform/window/WindowApi.h"

const CRuntimeClass CColorStaticST::runtimeClass = RuntimeClassFor<CColorStaticST, CStatic>("CColorStaticST");

const MessageTable& CColorStaticST::GetThisMessageMap() {
    static const MessageTable table{&CStatic::GetThisMessageMap(),
                                    {
                                        OnCtlColorReflect(&CColorStaticST::CtlColor),
                                        On<WM_TIMER>(&CColorStaticST::OnTimer),
                                        On<WM_DESTROY>(&CColorStaticST::OnDestroy),
                                    }};
    return table;
}

// The flash colours are copied from m_textColour, so that member must stay declared before them.
CColorStaticST::CColorStaticST()
    : m_textColour(GetSysColor(COLOR_WINDOWTEXT))
    , m_textFlashColours{m_textColour, m_textColour} {
    FillBrush(m_bkBrush, m_bkColour);
    FillBrush(m_flashBrushes[0], m_bkFlashColours[0]);
    FillBrush(m_flashBrushes[1], m_bkFlashColours[1]);
}

// Deletes the old brush first, so the same object can be filled again at each colour change.
void CColorStaticST::FillBrush(CBrush& brush, COLORREF colour) {
    brush.DeleteObject();
    brush.CreateSolidBrush(colour);
}

void CColorStaticST::SetTextColor(COLORREF colour) {
    m_textColour = colour;
    Repaint();
}

void CColorStaticST::SetTextFlashColours(COLORREF phase0, COLORREF phase1) {
    m_textFlashColours = {phase0, phase1};
    Repaint();
}

void CColorStaticST::SetBkColor(COLORREF colour) {
    m_bkColour = colour;
    FillBrush(m_bkBrush, colour);
    Repaint();
}

void CColorStaticST::SetBkFlashColours(COLORREF phase0, COLORREF phase1) {
    m_bkFlashColours = {phase0, phase1};
    FillBrush(m_flashBrushes[0], phase0);
    FillBrush(m_flashBrushes[1], phase1);
    Repaint();
}

// Colours may be set before the control is attached; they then simply wait for the first paint.
void CColorStaticST::Repaint() {
    if (m_hWnd != nullptr)
        Invalidate();
}

void CColorStaticST::FlashText(int mode, UINT speed) {
    StartFlash(m_text, mode, speed);
}

void CColorStaticST::FlashBackground(int mode, UINT speed) {
    StartFlash(m_background, mode, speed);
}

void CColorStaticST::StartFlash(Flash& flash, int mode, UINT speed) {
    if (m_flashTimer != 0) {
        KillTimer(m_flashTimer);
        m_flashTimer = 0;
    }
    // Starting at phase 0 shows the first colour for a whole period: at speed 1, phase 1 follows
    // after 1000 ms.
    flash.phase = 0;
    flash.mode = mode;
    if (mode == 1)
        m_flashTimer = SetTimer(flashTimerId, FlashPeriod(speed));
}

void CColorStaticST::SetNotifyWindow(CWnd* window, UINT message) {
    // Keeps the handle and not the CWnd, so the window must already exist when this is called.
    m_notifyWindow = window != nullptr ? window->GetSafeHwnd() : nullptr;
    m_notifyMessage = message;
}

HBRUSH CColorStaticST::CtlColor(CDC* dc, UINT) {
    dc->SetTextColor(m_text.mode == 1 ? m_textFlashColours[m_text.phase] : m_textColour);
    if (m_background.mode == 1) {
        dc->SetBkColor(m_bkFlashColours[m_background.phase]);
        // Windows paints with the brush after this returns, so it must be a member and not a
        // local.
        return m_flashBrushes[m_background.phase];
    }
    dc->SetBkColor(m_bkColour);
    return m_bkBrush;
}

void CColorStaticST::OnTimer(UINT_PTR id) {
    if (m_flashTimer == 0 || id != m_flashTimer) {
        CStatic::OnTimer(id);
        return;
    }
    for (Flash* flash : {&m_text, &m_background}) {
        if (flash->mode == 1)
            flash->phase ^= 1;
    }
    // The phases can differ, as each restarts at 0 when its own flash is started.
    if (m_text.mode == 1 || m_background.mode == 1)
        Invalidate(TRUE);
    if (m_notifyWindow != nullptr && (m_text.phase == 1 || m_background.phase == 1))
        ::PostMessage(m_notifyWindow, m_notifyMessage, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CColorStaticST::OnDestroy() {
    // Mode 0 kills the timer while the window still exists; the speed is then unused.
    FlashText(0, 1);
    FlashBackground(0, 1);
    CStatic::OnDestroy();
}
