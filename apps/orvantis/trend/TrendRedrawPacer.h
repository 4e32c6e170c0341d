#pragma once
// Redraws the trend at most a few times a second, however fast reports arrive: a window timer looks
// whether the recorder changed since the last drawing and draws once for all that came in between.

#include "platform/window/CWnd.h"

#include <cstdint>
#include <functional>

class TrendRecorder;

class TrendRedrawPacer : public CWnd {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr UINT_PTR RedrawTimer = 30;
    static constexpr UINT RedrawPeriod = 250;

    TrendRedrawPacer(const TrendRecorder& recorder, std::function<void()> redraw);

    // The hidden window with its timer; false when it cannot be made.
    bool Open();
    int Redraws() const { return m_redraws; }

protected:
    void OnTimer(UINT_PTR id);

private:
    const TrendRecorder& m_recorder;
    std::function<void()> m_redraw;
    std::uint64_t m_drawnRevision = 0;
    int m_redraws = 0;
};
