#pragma once
// Reads the instrument records the status view receives, without changing what the view receives or
// answers: it subclasses the view's window, lets the view handle every message first, and when the
// view took an instrument record (sent directly, or unwrapped by the view from a copy-data message),
// hands a snapshot of it, with the shared error and not-ready states, to its sink. The view's window
// may be replaced at any time: Follow the new one.

#include "apps/orvantis/publisher/InstrumentSnapshot.h"
#include "platform/window/CWnd.h"

#include <functional>

class StatusRecordTap : public CWnd {
public:
    using Sink = std::function<void(const InstrumentSnapshot&)>;

    explicit StatusRecordTap(Sink sink);
    ~StatusRecordTap() override;

    // Taps `statusView` instead of the window tapped before (null: none).
    void Follow(HWND statusView);
    HWND Tapped() const { return m_hWnd; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static bool IsInstrumentRecord(UINT message);

    Sink sink_;
};
