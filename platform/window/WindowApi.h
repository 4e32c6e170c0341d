#pragma once
// The window system's free functions with their classic names, acting on the current session.
// Calls on a null, unknown or destroyed window do nothing and answer 0 / FALSE / empty. Handles are
// session-wide: SendMessage, PostMessage, SendMessageTimeout, FindWindow, IsWindow and
// GetWindowThreadProcessId reach the windows of the session's other processes too (see SessionLink);
// the rest act on this process's own windows.

#include "platform/base/CPoint.h"
#include "platform/window/WindowTypes.h"

#include <string>

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// SendMessage with a limit: nonzero when the window answered within `timeoutMs` (its answer in
// *result), 0 when it is gone or did not answer in time. A window of this process always answers.
inline constexpr UINT SMTO_NORMAL = 0x0000;
inline constexpr UINT SMTO_BLOCK = 0x0001;
inline constexpr UINT SMTO_ABORTIFHUNG = 0x0002;
LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                           DWORD_PTR* result);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
// Runs the current session's queued messages, paints and due timers; see CWindowSession.
int DispatchPending();

BOOL IsWindow(HWND hwnd);
// The process of the window (here also its thread's number), 0 when there is none.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL ShowWindow(HWND hwnd, int command);
BOOL DestroyWindow(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint = TRUE);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCTSTR text);
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
// Window longs are pointer-sized here, so GWL_USERDATA can hold an address.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLong(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount);
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);

// A window of a registered class (or the default class when className is null), as CWnd::CreateEx
// makes it; its object is the class's behaviour object. `idOrMenu` is the child id for children.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID createParam = nullptr);
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCTSTR className);
BOOL GetClassInfo(LPCTSTR className, WNDCLASS* windowClass);
// Top-level windows by class name and title; either may be null. This process's first, then the
// session's other processes'.
HWND FindWindow(LPCTSTR className, LPCTSTR title);
HWND WindowFromPoint(POINT screenPoint);

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// A system cursor (module null, IDC_...) or a module's cursor resource.
HCURSOR LoadCursor(HINSTANCE module, UINT id);
BOOL GetCursorPos(LPPOINT point);
// High bit set while the key is down.
SHORT GetKeyState(int virtualKey);

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// Milliseconds on the session's clock.
DWORD GetTickCount();

UINT RegisterWindowMessage(LPCTSTR name);

ATOM GlobalAddAtom(LPCTSTR name);
ATOM GlobalFindAtom(LPCTSTR name);
// 0 on success, the atom when it was unknown.
ATOM GlobalDeleteAtom(ATOM atom);
// The length copied (without the terminator), 0 when unknown.
UINT GlobalGetAtomName(ATOM atom, LPTSTR buffer, int size);
