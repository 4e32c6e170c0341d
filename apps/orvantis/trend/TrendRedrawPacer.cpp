/*
 * Compares the recorder's revision with the last one drawn on each tick of a 250 ms window timer
 * and calls the redraw callback when they differ, so at most about four times a second.
 */
#include "apps/orvantis/trend/TrendRedrawPacer.h"

#include "apps/orvantis/trend/TrendRecorder.h"
#include "platform/window/MessageEntries.h"

const MessageTable& TrendRedrawPacer::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_TIMER>(&TrendRedrawPacer::OnTimer),
                                    }};
    return table;
}

TrendRedrawPacer::TrendRedrawPacer(const TrendRecorder& recorder, std::function<void()> redraw)
    : m_recorder(recorder)
    , m_redraw(std::move(redraw)) {}

bool TrendRedrawPacer::Open() {
    if (!CreateEx(0, nullptr, "Orvantis trend redraw", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0))
        return false;
    return SetTimer(RedrawTimer, RedrawPeriod) != 0;
}

void TrendRedrawPacer::OnTimer(UINT_PTR id) {
    if (id != RedrawTimer || m_recorder.Revision() == m_drawnRevision)
        return;
    // Stored before the callback runs, so a change made during the drawing still differs at the
    // next tick.
    m_drawnRevision = m_recorder.Revision();
    ++m_redraws;
    if (m_redraw)
        m_redraw();
}
