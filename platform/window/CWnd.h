#pragma once
// A window: the C++ object that creates or subclasses a window of the session and takes its
// messages through its message table. Messages it leaves go to the object it subclassed (the
// window class's behaviour), then to the default handling.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/gdi/DisplayList.h"
#include "platform/resources/WindowStyles.h"
#include "platform/window/CCmdTarget.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WindowTypes.h"

#include <typeinfo>

class CDC;
class CFont;

class CWnd : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CWnd() = default;
    // A window this object created is destroyed with it; a subclassed one is handed back.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // Creation. A null class name gives the default class; `rect` is in the parent's client
    // coordinates (the screen for top-level windows). FALSE for an unknown class or when
    // WM_CREATE answers -1.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, LPVOID createParam = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, LPVOID createParam = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, LPVOID createParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    // Destroys the owned pop-ups, sends WM_DESTROY, destroys the children, sends WM_NCDESTROY, then
    // calls PostNcDestroy of every object of the window (where an owner may delete itself).
    virtual BOOL DestroyWindow();
    virtual void PostNcDestroy() {}

    // Attach associates this object with the window without taking its messages.
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Subclassing puts this object first in line for the window's messages.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    // The object that takes the window's messages first, or nullptr for no window.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }
    // Makes a window for `creator` (nullptr: the class's behaviour object alone), as CreateEx does.
    static HWND CreateWindowFor(CWnd* creator, CREATESTRUCT& create);
    // The same from CreateWindowEx's arguments, after the creator's PreCreateWindow has seen them.
    static HWND CreateWindowFor(CWnd* creator, DWORD exStyle, LPCTSTR className, LPCTSTR windowName,
                                DWORD style, int x, int y, int width, int height, HWND parent, HMENU idOrMenu,
                                LPVOID createParam);

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE) const;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The table lookup, with WM_COMMAND and WM_NOTIFY through OnCommand and OnNotify.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The handling of the object this one subclassed, or the default handling.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc of the message being handled now.
    LRESULT Default();
    // The message this object is handling now, or nullptr.
    const Message* GetCurrentMessage() const;
    virtual BOOL PreTranslateMessage(MSG* message);
    // Offers a control's notification back to the control first, then routes it as a command.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    using CCmdTarget::OnCommand;
    using CCmdTarget::OnNotify;
    // In a control: a notification it sent to its parent, offered back (WM_REFLECT_BASE + message).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Text.
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    HFONT GetFontHandle() const;

    // State. EnableWindow and ShowWindow answer the previous state (nonzero: was disabled / visible).
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    // Visible itself and every parent.
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // Geometry. There is no frame: the client area is the whole window.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    // Over the owner (else the application's main window, else the screen), kept on the screen.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Where the window layer finds the application's main window (the framework's application
    // tells it); null without one.
    using MainWindowSource = CWnd* (*)();
    static void SetMainWindowSource(MainWindowSource source);
    static CWnd* MainWindow();
    void BringWindowToTop();

    // Family.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
    BOOL IsChild(const CWnd* window) const;
    // The immediate child containing a client point (hidden and disabled ones too), this window when
    // none does, nullptr when the point is outside.
    CWnd* ChildWindowFromPoint(POINT clientPoint) const;
    static CWnd* WindowFromPoint(POINT screenPoint);
    static CWnd* FindWindow(LPCTSTR className, LPCTSTR title);

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);
    HDC BeginPaint(LPPAINTSTRUCT paint);
    void EndPaint(const PAINTSTRUCT* paint);
    // What the window painted last.
    const DisplayList& GetDisplayList() const;

    // Focus, capture, cursor.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Timers: WM_TIMER with the id is posted when due. The id is the answer (0 without a window).
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT flags = MB_OK);

    // Modal loop, run by the session's modal-loop handler.
    virtual int RunModalLoop(DWORD flags = 0);
    virtual void EndModalLoop(int result);
    virtual BOOL ContinueModal();
    int GetModalResult() const { return m_modalResult; }

    // Handlers with default behaviour that derived handlers may call.
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnNcDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    // Offers the request to the control (reflection) before the default colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColour);
    // Offers the request to the owner-drawn control (reflection) before the default.
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* copyData);

protected:
    // Offers `message` from `child` back to it; FALSE when the child does not take it.
    static BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    static MainWindowSource& MainWindowSourceSlot();
    friend class CWindowSession;
    void AttachToNewWindow(HWND hwnd);
    const MessageTable& MessageMapOfClass() const;

    bool m_createdWindow = false;
    bool m_continueModal = false;
    int m_modalResult = -1;
    // The table and the class it was asked of: a message for the same class needs no virtual call.
    mutable const std::type_info* m_tableClass = nullptr;
    mutable const MessageTable* m_table = nullptr;
};
