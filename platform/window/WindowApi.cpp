/*
 * Answers the classic window calls by handing them on, keeping no state of its own except the atom
 * counter in RegisterClass. A call takes one of three routes: the current session for messages,
 * classes, input, timers and atoms; CWnd::FromHandle where the window's object does the work; or
 * RecordOf where an id, style or window long is read from the record. Nothing is cached between
 * calls, so a handle is looked up afresh and a missing object or record ends in 0, FALSE or
 * nullptr. Class names and atom names leave through one bounded copy helper.
 */
#include "platform/window/WindowApi.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Copies at most size - 1 characters and then terminates: "Button" into a buffer of 4 leaves "But"
// and returns 3. The result counts what was copied, so it does not tell a cut text from one that
// just fitted.
int CopyOut(const std::string& text, LPTSTR buffer, int size) {
    // Has to come before the conversion below: with a size of 0, size - 1 would become a huge
    // size_t and no longer limit the copy to the buffer.
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

} // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CWindowSession::Current().Send(hwnd, message, wParam, lParam);
}

// SMTO_BLOCK: nothing else is handled while it waits; SMTO_ABORTIFHUNG: a peer that let an earlier
// send run out is not waited for. Nothing is written to *result when no answer came.
LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                           DWORD_PTR* result) {
    const std::optional<LRESULT> answer =
        CWindowSession::Current().SendWithTimeout(hwnd, message, wParam, lParam, flags, timeoutMs);
    // No answer and an answer of 0 are kept apart: a window that answers 0 still makes this return
    // 1, with 0 in *result.
    if (!answer)
        return 0;
    // A caller that only wants to know whether the window answered may pass null.
    if (result != nullptr)
        *result = static_cast<DWORD_PTR>(*answer);
    return 1;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CWindowSession::Current().Post(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    CWindowSession::Current().PostQuit(exitCode);
}

int DispatchPending() {
    return CWindowSession::Current().DispatchPending();
}

BOOL IsWindow(HWND hwnd) {
    return CWindowSession::Current().IsWindowOfSession(hwnd) ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
    const DWORD process = CWindowSession::Current().ProcessOfWindow(hwnd);
    // Written even when no window was found, so the caller's earlier value does not survive the
    // call.
    if (processId != nullptr)
        *processId = process;
    return process;
}

BOOL IsWindowVisible(HWND hwnd) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    return window != nullptr ? window->IsWindowVisible() : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    return window != nullptr ? window->IsWindowEnabled() : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    CWnd* window = CWnd::FromHandle(hwnd);
    return window != nullptr ? window->EnableWindow(enable) : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) {
    CWnd* window = CWnd::FromHandle(hwnd);
    return window != nullptr ? window->ShowWindow(command) : FALSE;
}

BOOL DestroyWindow(HWND hwnd) {
    return CWindowSession::Current().DestroyWindow(hwnd);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    CWnd* window = CWnd::FromHandle(hwnd);
    if (window == nullptr)
        return FALSE;
    // TRUE below says only that the window's object was found and asked to move; the object
    // reports nothing back here.
    window->MoveWindow(x, y, width, height, repaint);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    // On FALSE the caller's rectangle is left as it was.
    if (window == nullptr || rect == nullptr)
        return FALSE;
    window->GetWindowRect(rect);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    if (window == nullptr || rect == nullptr)
        return FALSE;
    window->GetClientRect(rect);
    return TRUE;
}

HWND GetParent(HWND hwnd) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    // Walks from object to object, so a missing window and a window without a parent both come out
    // as nullptr.
    const CWnd* parent = window != nullptr ? window->GetParent() : nullptr;
    return parent != nullptr ? parent->m_hWnd : nullptr;
}

// Looks at direct children only, in the order the record holds them: a grandchild is not found,
// and of two children with the same id the first is returned.
HWND GetDlgItem(HWND parent, int id) {
    const WindowRecord* record = CWindowSession::RecordOf(parent);
    if (record == nullptr)
        return nullptr;
    for (HWND child : record->children) {
        const WindowRecord* childRecord = CWindowSession::RecordOf(child);
        // The stored id is unsigned, so it is compared as int; a child given the id -1 is then
        // found by asking for -1. A child whose record is gone is passed over.
        if (childRecord != nullptr && static_cast<int>(childRecord->id) == id)
            return child;
    }
    return nullptr;
}

// 0 is ambiguous: it stands for a window with the id 0 as well as for no window.
int GetDlgCtrlID(HWND hwnd) {
    const WindowRecord* record = CWindowSession::RecordOf(hwnd);
    return record != nullptr ? static_cast<int>(record->id) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
    if (!IsWindow(hwnd))
        return FALSE;
    // The text travels as a message, so the window's own handler decides what becomes of it, and
    // its answer is not passed on. Null is sent as an empty string, which spares handlers a null
    // check.
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
    return TRUE;
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount) {
    const CWnd* window = CWnd::FromHandle(hwnd);
    if (window == nullptr) {
        // Leaves an empty, terminated text behind, so a caller that ignores the result does not
        // read old buffer contents.
        CopyOut({}, buffer, maxCount);
        return 0;
    }
    return window->GetWindowText(buffer, maxCount);
}

int GetWindowTextLength(HWND hwnd) {
    // Asked by message, so a window that handles WM_GETTEXTLENGTH itself determines the length.
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH));
}

// Returns the previous value. 0 also stands for an unknown window or index, so it is no proof of
// failure. GWL_HWNDPARENT can be read with GetWindowLong but lands in the default case here and
// changes nothing.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    WindowRecord* record = CWindowSession::RecordOf(hwnd);
    if (record == nullptr)
        return 0;
    switch (index) {
    case GWL_USERDATA:
        return std::exchange(record->userData, value);
    case GWL_ID:
        return static_cast<LONG_PTR>(std::exchange(record->id, static_cast<UINT>(value)));
    case GWL_STYLE: {
        // Taken before SetStyle runs, because the record may already hold the new style afterwards
        // and the caller is owed the old one.
        const DWORD previous = record->style;
        CWindowSession::Current().SetStyle(hwnd, static_cast<DWORD>(value));
        return static_cast<LONG_PTR>(previous);
    }
    case GWL_EXSTYLE: {
        const DWORD previous = std::exchange(record->exStyle, static_cast<DWORD>(value));
        // Writing the same extended style again tells the observers nothing; only a real change
        // does.
        if (previous != record->exStyle)
            CWindowSession::Current().Observers().NotifyStateChanged(hwnd);
        return static_cast<LONG_PTR>(previous);
    }
    default:
        return 0;
    }
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
    const WindowRecord* record = CWindowSession::RecordOf(hwnd);
    if (record == nullptr)
        return 0;
    switch (index) {
    case GWL_USERDATA:
        return record->userData;
    case GWL_ID:
        return static_cast<LONG_PTR>(record->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(record->exStyle);
    case GWL_HWNDPARENT:
        // One index serves two relations: a window with WS_CHILD answers its parent, any other
        // window its owner. Changing WS_CHILD therefore changes which handle is returned here.
        return static_cast<LONG_PTR>(
            ValueOfHandle((record->style & WS_CHILD) != 0 ? record->parent : record->owner));
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    return SetWindowLong(hwnd, index, value);
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    return GetWindowLong(hwnd, index);
}

int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount) {
    const WindowRecord* record = CWindowSession::RecordOf(hwnd);
    // An unknown window is treated as having an empty class name, which empties the buffer and
    // returns 0. The string passed here lives until the copy has finished.
    return CopyOut(record != nullptr ? record->windowClass->className : std::string(), buffer, maxCount);
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!IsWindow(hwnd))
        return FALSE;
    // Any nonzero erase counts as true. A null rect is passed on as it is.
    CWindowSession::Current().Painting().Invalidate(hwnd, rect, erase != FALSE);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd))
        return FALSE;
    CWindowSession::Current().Painting().Update(hwnd);
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID createParam) {
    return CWnd::CreateWindowFor(nullptr, exStyle, className, windowName, style, x, y, width, height, parent,
                                 idOrMenu, createParam);
}

// Numbers successful registrations from 0xC000 up: the first gets 0xC000, the second 0xC001, and a
// refused class uses up no number. The counter is static, so all sessions of the process share it.
// The number is not given to the class table, which goes by name.
ATOM RegisterClass(const WNDCLASS* windowClass) {
    static ATOM nextClassAtom = 0xC000;
    if (windowClass == nullptr || !CWindowSession::Current().Classes().Register(*windowClass))
        return 0;
    // After 0xFFFF a 16-bit atom wraps to 0, which callers read as failure, so the count starts
    // over before handing one out.
    if (nextClassAtom == 0)
        nextClassAtom = 0xC000;
    return nextClassAtom++;
}

BOOL UnregisterClass(LPCTSTR className) {
    return className != nullptr ? CWindowSession::Current().Classes().Unregister(className) : FALSE;
}

BOOL GetClassInfo(LPCTSTR className, WNDCLASS* windowClass) {
    // Holding the shared pointer keeps the class alive through the copy below, even if its name is
    // unregistered meanwhile.
    const std::shared_ptr<const WNDCLASS> found =
        className != nullptr ? CWindowSession::Current().Classes().Find(className) : nullptr;
    if (found == nullptr)
        return FALSE;
    // With a null windowClass the call merely tells whether the class exists.
    if (windowClass != nullptr)
        *windowClass = *found;
    return TRUE;
}

HWND FindWindow(LPCTSTR className, LPCTSTR title) {
    return CWindowSession::Current().FindWindowInSession(className, title);
}

HWND WindowFromPoint(POINT screenPoint) {
    return CWindowSession::Current().Input().WindowFromPoint(screenPoint);
}

HWND SetFocus(HWND hwnd) {
    return CWindowSession::Current().Input().SetFocus(hwnd);
}

HWND GetFocus() {
    return CWindowSession::Current().Input().GetFocus();
}

HWND SetCapture(HWND hwnd) {
    return CWindowSession::Current().Input().SetCapture(hwnd);
}

BOOL ReleaseCapture() {
    return CWindowSession::Current().Input().ReleaseCapture();
}

HWND GetCapture() {
    return CWindowSession::Current().Input().GetCapture();
}

HCURSOR SetCursor(HCURSOR cursor) {
    return CWindowSession::Current().Input().SetCursor(cursor);
}

HCURSOR GetCursor() {
    return CWindowSession::Current().Input().GetCursor();
}

HCURSOR LoadCursor(HINSTANCE module, UINT id) {
    return CWindowSession::Current().Input().LoadCursor(module, id);
}

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr)
        return FALSE;
    *point = CWindowSession::Current().Input().GetCursorPos();
    return TRUE;
}

SHORT GetKeyState(int virtualKey) {
    return CWindowSession::Current().Input().GetKeyState(static_cast<UINT>(virtualKey));
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return CWindowSession::Current().Timers().Set(hwnd, id, elapse, proc);
}

// Window and id together name a timer, so both must be those given to SetTimer; the same id on
// another window is another timer.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return CWindowSession::Current().Timers().Kill(hwnd, id);
}

// On a virtual clock this stands still until the clock is moved, so a loop that only polls it for
// time to pass would not end.
DWORD GetTickCount() {
    return CWindowSession::Current().Timers().GetTickCount();
}

UINT RegisterWindowMessage(LPCTSTR name) {
    // Null is answered here and does not reach the table; the atom functions below do the same.
    return name != nullptr ? CWindowSession::Current().RegisteredMessages().Register(name) : 0;
}

ATOM GlobalAddAtom(LPCTSTR name) {
    return name != nullptr ? CWindowSession::Current().Atoms().Add(name) : 0;
}

ATOM GlobalFindAtom(LPCTSTR name) {
    return name != nullptr ? CWindowSession::Current().Atoms().Find(name) : 0;
}

ATOM GlobalDeleteAtom(ATOM atom) {
    return CWindowSession::Current().Atoms().Delete(atom);
}

UINT GlobalGetAtomName(ATOM atom, LPTSTR buffer, int size) {
    std::string name;
    // An unknown atom empties the buffer as well as returning 0. A known name too long for the
    // buffer is cut, and the shorter count is returned.
    if (!CWindowSession::Current().Atoms().GetName(atom, name)) {
        CopyOut({}, buffer, size);
        return 0;
    }
    return static_cast<UINT>(CopyOut(name, buffer, size));
}
