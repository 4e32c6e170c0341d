#pragma once
// What a window does with a message no object of it handled: keeps its text and font, erases its
// background with its class brush, shows its class cursor, answers hit-tests and control colours,
// and is destroyed on WM_CLOSE.

#include "platform/base/Types.h"
#include "platform/window/WindowRecord.h"

class CWindowSession;

class DefaultWindowProcedure {
public:
    explicit DefaultWindowProcedure(CWindowSession& session);
    DefaultWindowProcedure(const DefaultWindowProcedure&) = delete;
    DefaultWindowProcedure& operator=(const DefaultWindowProcedure&) = delete;

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT SetText(WindowRecord& record, LPARAM lParam);
    static LRESULT GetText(const WindowRecord& record, WPARAM wParam, LPARAM lParam);
    LRESULT SetFont(WindowRecord& record, WPARAM wParam, LPARAM lParam);
    static LRESULT EraseBackground(const WindowRecord& record, WPARAM wParam);
    static LRESULT Paint(const WindowRecord& record);
    LRESULT SetCursor(HWND window, WPARAM wParam, LPARAM lParam);
    static LRESULT ControlColour(UINT message, WPARAM wParam);

    CWindowSession& m_session;
};
