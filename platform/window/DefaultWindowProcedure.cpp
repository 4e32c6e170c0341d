/*
 * Supplies the default result for a window message once the window's objects have left it
 * unhandled. Handle looks up the window's record and passes it to a helper for text, font,
 * painting, cursor or control colours; other messages get 0. The text and font live in the record
 * itself, so the getters read what the setters stored. Handlers and observers can run during some
 * of these calls, so code that continues afterwards works from the window handle or looks the
 * record up again.
 */
#include "platform/window/DefaultWindowProcedure.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/SystemColours.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowMessages.h"

#include <algorithm>
#include <cstring>
#include <string>

DefaultWindowProcedure::DefaultWindowProcedure(CWindowSession& session)
    : m_session(session) {}

LRESULT DefaultWindowProcedure::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = m_session.Windows().Find(window);
    if (record == nullptr)
        return 0;
    if (IsControlColourMessage(message))
        return ControlColour(message, wParam);
    switch (message) {
    case WM_SETTEXT:
        return SetText(*record, lParam);
    case WM_GETTEXT:
        return GetText(*record, wParam, lParam);
    case WM_GETTEXTLENGTH:
        // Counts characters without the terminator, so a caller needs a buffer one larger for
        // WM_GETTEXT.
        return static_cast<LRESULT>(record->text.size());
    case WM_SETFONT:
        return SetFont(*record, wParam, lParam);
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(record->font);
    case WM_ERASEBKGND:
        return EraseBackground(*record, wParam);
    case WM_PAINT:
        return Paint(*record);
    case WM_SETCURSOR:
        return SetCursor(window, wParam, lParam);
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_CLOSE:
        // The record may be gone once this returns, so nothing reads it afterwards.
        m_session.DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

LRESULT DefaultWindowProcedure::SetText(WindowRecord& record, LPARAM lParam) {
    const std::string text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
    // Setting the same text again stops here: neither the session link nor the observers hear of
    // it.
    if (text == record.text)
        return TRUE;
    record.text = text;
    const HWND window = record.handle;
    // Only windows without WS_CHILD are reported to the link, and only while one is open.
    if (SessionLink* link = m_session.LinkIfOpen(); link != nullptr && (record.style & WS_CHILD) == 0)
        link->Retitled(window, text);
    m_session.Observers().Notify([window](WindowObserver& o) { o.WindowTextChanged(window); });
    return TRUE;
}

// wParam is the buffer size including the terminator. With the text "Hello" and wParam 4, count is
// min(5, 3) = 3, so the buffer receives "Hel" plus a zero and the answer is 3. A size of 0 must be
// turned away first, because wParam - 1 would wrap to a huge count.
LRESULT DefaultWindowProcedure::GetText(const WindowRecord& record, WPARAM wParam, LPARAM lParam) {
    if (wParam == 0 || lParam == 0)
        return 0;
    const std::size_t count = std::min<std::size_t>(record.text.size(), wParam - 1);
    auto* buffer = reinterpret_cast<LPTSTR>(lParam);
    std::memcpy(buffer, record.text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT DefaultWindowProcedure::SetFont(WindowRecord& record, WPARAM wParam, LPARAM lParam) {
    record.font = reinterpret_cast<HFONT>(wParam);
    // The low word of lParam is the redraw flag; without it the new font shows only at the next
    // repaint.
    if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0)
        m_session.Painting().Invalidate(record.handle, nullptr, true);
    return 0;
}

LRESULT DefaultWindowProcedure::EraseBackground(const WindowRecord& record, WPARAM wParam) {
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // Answering 0 tells the sender that the background was not erased, as when the class has no
    // brush.
    if (dc == nullptr || record.windowClass->background == nullptr)
        return 0;
    const CRect client(0, 0, record.rect.Width(), record.rect.Height());
    dc->FillRect(&client, record.windowClass->background);
    return 1;
}

LRESULT DefaultWindowProcedure::Paint(const WindowRecord& record) {
    // Constructing and destroying the dc is the whole paint cycle; nothing is drawn in between.
    CPaintDC dc(record.objects.empty() ? nullptr : record.objects.back());
    return 0;
}

// Only the window under the pointer shows its class cursor; its parents are just asked first.
LRESULT DefaultWindowProcedure::SetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = m_session.Windows().Find(window);
    // A parent with default handling asks its own parent in turn, so the outermost ancestor
    // decides first, and a nonzero answer ends the search.
    if ((record->style & WS_CHILD) != 0 && record->parent != nullptr &&
        m_session.Send(record->parent, WM_SETCURSOR, wParam, lParam) != 0)
        return TRUE;
    // A parent's handler may have destroyed this window, so the earlier pointer can't be reused.
    record = m_session.Windows().Find(window);
    if (record == nullptr || reinterpret_cast<HWND>(wParam) != window ||
        static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))) != HTCLIENT ||
        record->windowClass->cursor == nullptr)
        return FALSE;
    m_session.Input().SetCursor(record->windowClass->cursor);
    return TRUE;
}

LRESULT DefaultWindowProcedure::ControlColour(UINT message, WPARAM wParam) {
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = field ? COLOR_WINDOW : COLOR_BTNFACE;
    if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(background));
    }
    // The brush matches the text background set above, and is returned even when wParam gives no
    // dc.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}
