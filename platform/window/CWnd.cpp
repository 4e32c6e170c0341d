#include "platform/window/CWnd.h"

#include "platform/gdi/CFont.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <utility>
#include <vector>

const CRuntimeClass CWnd::runtimeClass = RuntimeClassFor<CWnd, CCmdTarget>("CWnd");

namespace {

// Dispatches a message through `object` with its current message known to Default().
class DispatchScope {
public:
    DispatchScope(CWnd* object, const Message& message)
        : m_session(CWindowSession::Current())
        , m_frame{object, message, nullptr} {
        m_session.BeginDispatch(m_frame);
    }
    ~DispatchScope() { m_session.EndDispatch(); }
    // Copying is barred so that one BeginDispatch is matched by exactly one EndDispatch, also when
    // a handler throws.
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    // The message read back from the frame: the dispatch need not keep it in registers meanwhile.
    LRESULT DefaultHandling() const {
        const Message& message = m_frame.message;
        return m_frame.object->DefWindowProc(message.message, message.wParam, message.lParam);
    }

private:
    CWindowSession& m_session;
    CWindowSession::DispatchFrame m_frame;
};

// Keeps the order of the remaining objects, which is the order messages travel in. An object that
// is not listed changes nothing.
void RemoveObject(WindowRecord& record, CWnd* object) {
    record.objects.erase(std::remove(record.objects.begin(), record.objects.end(), object),
                         record.objects.end());
}

// A window always has an object to take its messages.
void EnsureObject(WindowRecord& record) {
    // A record being destroyed gets no new object, since its window is about to go. Otherwise the
    // record would gain a plain CWnd in the middle of its teardown.
    if (!record.objects.empty() || record.destroying)
        return;
    record.classObject = std::make_unique<CWnd>();
    // Attach sets the handle but does not list the object, so the push_back below is what makes it
    // receive messages. It also leaves m_createdWindow false, so deleting this object does not
    // destroy the window.
    record.classObject->Attach(record.handle);
    record.objects.push_back(record.classObject.get());
}

// Sends WM_MOVE before WM_SIZE. A rectangle from (10,20) to (110,70) gives 10,20 in the first and
// 100,50 in the second. Each value is cut to 16 bits, so a left of -5 travels as 0xFFFB and the
// receiver must read it as signed.
void SendSizeAndMove(HWND hwnd, const CRect& rect, bool moved, bool sized) {
    if (moved)
        ::SendMessage(hwnd, WM_MOVE, 0,
                      MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
    if (sized)
        ::SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                      MAKELPARAM(static_cast<WORD>(rect.Width()), static_cast<WORD>(rect.Height())));
}

} // namespace

CWnd* WindowObjectFromHandle(HWND hwnd) {
    return CWnd::FromHandle(hwnd);
}

HWND CWnd::CreateWindowFor(CWnd* creator, CREATESTRUCT& create) {
    CWindowSession& session = CWindowSession::Current();
    const std::string className =
        create.lpszClass != nullptr ? create.lpszClass : WindowClasses::defaultClassName;
    std::shared_ptr<const WNDCLASS> windowClass = session.Classes().Find(className);
    if (windowClass == nullptr)
        return nullptr;
    if ((create.style & WS_CHILD) != 0 && !session.Windows().IsWindow(create.hwndParent))
        return nullptr;
    if (create.hwndParent != nullptr && !session.Windows().IsWindow(create.hwndParent))
        create.hwndParent = nullptr;
    const HWND hwnd = session.CreateWindowRecord(windowClass, create);
    WindowRecord* record = session.Windows().Find(hwnd);
    if (windowClass->createObject) {
        if (CWnd* classObject = windowClass->createObject()) {
            record->classObject.reset(classObject);
            classObject->AttachToNewWindow(hwnd);
        }
    }
    if (creator != nullptr)
        creator->AttachToNewWindow(hwnd);
    EnsureObject(*record);
    // Told before WM_CREATE, so an observer knows a parent before the children its WM_CREATE makes.
    session.Observers().Notify([hwnd](WindowObserver& o) { o.WindowCreated(hwnd); });
    if (::SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        session.DestroyWindow(hwnd);
        return nullptr;
    }
    record = session.Windows().Find(hwnd);
    if (record == nullptr)
        return nullptr;
    SendSizeAndMove(hwnd, record->rect, true, true);
    return hwnd;
}

CWnd::~CWnd() {
    if (m_hWnd == nullptr)
        return;
    CWindowSession* session = CWindowSession::CurrentIfAny();
    WindowRecord* record = session != nullptr ? session->Windows().Find(m_hWnd) : nullptr;
    if (record == nullptr)
        return;
    if (m_createdWindow && !record->destroying) {
        session->DestroyWindow(m_hWnd);
        return;
    }
    RemoveObject(*record, this);
    EnsureObject(*record);
}

// Lists just the two handlers that reflect to a control. The other default handlers, such as
// OnPaint, have no entry here; a derived class lists its own version and may call the base one
// from it. Messages without an entry go on to DefWindowProc anyway.
const MessageTable& CWnd::GetThisMessageMap() {
    static const MessageTable table{&CCmdTarget::GetThisMessageMap(),
                                    {
                                        On<WM_CTLCOLOR>(&CWnd::OnCtlColor),
                                        On<WM_DRAWITEM>(&CWnd::OnDrawItem),
                                    }};
    return table;
}

// Sets m_createdWindow, which ties the window's life to the object: deleting either the creator or
// the class's object while the window is not being destroyed destroys the window too. RecordOf
// must find the record, so this is called after CreateWindowRecord.
void CWnd::AttachToNewWindow(HWND hwnd) {
    m_hWnd = hwnd;
    m_createdWindow = true;
    CWindowSession::RecordOf(hwnd)->objects.push_back(this);
}

// Creation and destruction -------------------------------------------------------------------

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  LPVOID createParam) {
    // WS_CHILD is forced, so Create without a live parent fails. Top-level windows go through
    // CreateEx.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, createParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID createParam) {
    // Turns edges into a position and size: (10,10,110,40) becomes x 10, y 10, width 100, height
    // 30. The control id travels in the menu argument, as it does in Win32.
    const CRect area(rect);
    return CreateEx(exStyle, className, windowName, style, area.left, area.top, area.Width(), area.Height(),
                    parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), createParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID createParam) {
    // An object stands for one window at a time. Creating a second would lose the first handle, so
    // Detach or destruction must come first.
    if (m_hWnd != nullptr)
        return FALSE;
    const HWND hwnd = CreateWindowFor(this, exStyle, className, windowName, style, x, y, width, height,
                                      parent, idOrMenu, createParam);
    return hwnd != nullptr ? TRUE : FALSE;
}

HWND CWnd::CreateWindowFor(CWnd* creator, DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style,
                           int x, int y, int width, int height, HWND parent, HMENU idOrMenu,
                           LPVOID createParam) {
    CREATESTRUCT create;
    create.lpCreateParams = createParam;
    create.hMenu = idOrMenu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // PreCreateWindow may change any field before it is used. FALSE stops here, before a record
    // exists, so nothing needs undoing. The name pointers are passed on as given and must stay
    // valid for the whole call.
    if (creator != nullptr && !creator->PreCreateWindow(create))
        return nullptr;
    return CreateWindowFor(creator, create);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd != nullptr ? CWindowSession::Current().DestroyWindow(m_hWnd) : FALSE;
}

BOOL CWnd::Attach(HWND hwnd) {
    if (m_hWnd != nullptr || !CWindowSession::Current().Windows().IsWindow(hwnd))
        return FALSE;
    m_hWnd = hwnd;
    return TRUE;
}

// The handle and m_createdWindow are cleared first, so deleting the object later leaves the window
// alive. If it was the last object listed, EnsureObject puts a plain CWnd in its place.
HWND CWnd::Detach() {
    const HWND hwnd = std::exchange(m_hWnd, nullptr);
    m_createdWindow = false;
    if (WindowRecord* record = CWindowSession::RecordOf(hwnd)) {
        RemoveObject(*record, this);
        EnsureObject(*record);
    }
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    WindowRecord* record = CWindowSession::RecordOf(hwnd);
    if (m_hWnd != nullptr || record == nullptr)
        return FALSE;
    m_hWnd = hwnd;
    // The end of the list is the front of the line for messages. m_createdWindow stays false, so
    // deleting this object gives the window back to the objects below it.
    record->objects.push_back(this);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr)
        return FALSE;
    // If no such control is found, SubclassWindow finds no record and answers FALSE.
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    return Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    const WindowRecord* record = CWindowSession::RecordOf(hwnd);
    return record != nullptr && !record->objects.empty() ? record->objects.back() : nullptr;
}

// Messages -----------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return;
    // A copy, because a handler may create, destroy or reorder children while the loop runs.
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        ::SendMessage(child, message, wParam, lParam);
        // Goes depth first: a child gets the message before its own children. The object is looked
        // up after the send, so a child destroyed by its handler is skipped.
        if (deep)
            if (CWnd* object = FromHandle(child))
                object->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Lives until the return, so a handler run by OnWndMsg can call Default() and find this
    // message. Nested sends open and close their own scopes inside it.
    const DispatchScope scope(this, Message{message, wParam, lParam});
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = scope.DefaultHandling();
    return result;
}

// FALSE means not taken, and WindowProc then passes the message on. A command that is taken
// answers 0, whatever its handler did.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    const Message taken{message, wParam, lParam};
    return InvokeEntry(FindMessageEntryIn(MessageMapOfClass(), taken), taken, result);
}

// A class's table is the same for each of its objects; the class an object answers as changes only
// while it is built or destroyed.
const MessageTable& CWnd::MessageMapOfClass() const {
    // Compares the dynamic type by address. While a constructor or destructor runs, typeid and the
    // virtual GetMessageMap both follow the class at that stage, so the table never belongs to a
    // part that does not exist. A second type_info address for the same class costs one more call
    // and does no harm.
    const std::type_info* type = &typeid(*this);
    if (type != m_tableClass) {
        m_table = &GetMessageMap();
        m_tableClass = type;
    }
    return *m_table;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = m_hWnd;
    if (const WindowRecord* record = CWindowSession::RecordOf(hwnd)) {
        const auto self = std::find(record->objects.begin(), record->objects.end(), this);
        if (self != record->objects.end() && self != record->objects.begin())
            return (*(self - 1))->WindowProc(message, wParam, lParam);
    }
    return CWindowSession::Current().DefaultProcedure().Handle(hwnd, message, wParam, lParam);
}

const Message* CWnd::GetCurrentMessage() const {
    return CWindowSession::Current().CurrentMessageOf(this);
}

LRESULT CWnd::Default() {
    const Message* message = GetCurrentMessage();
    if (message == nullptr)
        return 0;
    // Sends the message as it arrived: a handler that changed its parameters must call
    // DefWindowProc itself for the change to count. Outside a dispatch there is nothing to repeat,
    // and the answer is 0.
    const Message current = *message;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    LRESULT reflected = 0;
    // A menu or accelerator has no control handle, so it skips the reflection. The value the
    // control puts in `reflected` is dropped, because OnWndMsg answers 0.
    if (control != nullptr && ReflectToChild(control, WM_COMMAND, wParam, lParam, &reflected))
        return TRUE;
    // The low word is the id and the high word the notification code: wParam 0x000003E9 gives id
    // 1001 and code 0. The code is read as signed, so 0xFFFF arrives as -1.
    return OnCmdMsg(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    // The control's own objects come first; this window's table sees the notification when they
    // all decline it.
    if (header->hwndFrom != nullptr && ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    return DispatchToMessageTable(Message{WM_NOTIFY, wParam, lParam}, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The added base keeps a reflected message apart from the same message sent by the control's
    // own children. It goes straight to the table, so OnCommand and OnNotify of the control do not
    // run.
    return DispatchToMessageTable(Message{WM_REFLECT_BASE + message, wParam, lParam}, result);
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const WindowRecord* record = CWindowSession::RecordOf(child);
    if (record == nullptr)
        return FALSE;
    const std::vector<CWnd*> objects(record->objects.rbegin(), record->objects.rend());
    for (CWnd* object : objects) {
        if (!CWindowSession::Current().Windows().IsWindow(child))
            return FALSE;
        if (object->OnChildNotify(message, wParam, lParam, result))
            return TRUE;
    }
    return FALSE;
}

// Text ---------------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR text) {
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (buffer == nullptr || maxCount <= 0)
        return 0;
    // Leaves an empty string in the buffer if the message writes nothing. maxCount includes the
    // terminator.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const {
    const int length = GetWindowTextLength();
    // A text of 5 characters needs a maxCount of 6, one for the terminator. The string is then cut
    // to the count really copied, in case WM_GETTEXT gave less than the announced length.
    const int copied = GetWindowText(text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer(copied);
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    // A null font sends handle 0. The redraw flag goes in the low word of lParam.
    SendMessage(WM_SETFONT, font != nullptr ? reinterpret_cast<WPARAM>(static_cast<HFONT>(*font)) : 0,
                MAKELPARAM(redraw ? 1 : 0, 0));
}

HFONT CWnd::GetFontHandle() const {
    return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
}

// State --------------------------------------------------------------------------------------

BOOL CWnd::EnableWindow(BOOL enable) {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return FALSE;
    const bool wasDisabled = (record->style & WS_DISABLED) != 0;
    // Nothing to do when the window is already as asked: disabled and asked to disable, or enabled
    // and asked to enable. WM_ENABLE is sent on a real change alone.
    if (wasDisabled == !enable)
        return wasDisabled ? TRUE : FALSE;
    // The style is set before WM_ENABLE, so a handler that calls IsWindowEnabled sees the new
    // state.
    CWindowSession::Current().SetStyle(m_hWnd, enable ? (record->style & ~WS_DISABLED)
                                                      : (record->style | WS_DISABLED));
    SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    return record != nullptr && (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command) {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return FALSE;
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show && (record->style & WS_CHILD) == 0)
        CWindowSession::Current().Windows().BringToTop(m_hWnd);
    if (show == wasVisible)
        return wasVisible ? TRUE : FALSE;
    CWindowSession::Current().SetStyle(m_hWnd,
                                       show ? (record->style | WS_VISIBLE) : (record->style & ~WS_VISIBLE));
    SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE);
    if (show)
        Invalidate();
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    for (const WindowRecord* record = CWindowSession::RecordOf(m_hWnd); record != nullptr;
         record = CWindowSession::RecordOf(record->parent)) {
        if ((record->style & WS_VISIBLE) == 0)
            return FALSE;
        // The climb ends at the first window that is not a child, so a pop-up's visibility does
        // not depend on its owner. A break in the parent chain counts as not visible.
        if ((record->style & WS_CHILD) == 0)
            return TRUE;
    }
    return FALSE;
}

DWORD CWnd::GetStyle() const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    return record != nullptr ? record->style : 0;
}

DWORD CWnd::GetExStyle() const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    return record != nullptr ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    const DWORD style = GetStyle();
    // Removal comes first, so a bit in both masks ends up set. Style 6 with remove 2 and add 1
    // gives 5. FALSE also means that the style was already as asked.
    const DWORD changed = (style & ~remove) | add;
    if (m_hWnd == nullptr || changed == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    // Position, size and order are masked out, so of the caller's flags just SWP_SHOWWINDOW and
    // SWP_HIDEWINDOW have an effect in SetWindowPos.
    if (flags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    const DWORD style = GetExStyle();
    const DWORD changed = (style & ~remove) | add;
    if (m_hWnd == nullptr || changed == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
    if (flags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

// Geometry -----------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    // Without SWP_NOREDRAW, SetWindowPos invalidates the window if it really moved or changed
    // size.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return FALSE;
    CRect rect = record->rect;
    if ((flags & SWP_NOMOVE) == 0)
        rect.MoveToXY(x, y);
    if ((flags & SWP_NOSIZE) == 0)
        rect = CRect(rect.TopLeft(), CSize(cx, cy));
    if ((record->style & WS_CHILD) == 0)
        rect = CWindowSession::Current().Windows().KeepOnScreen(rect);
    const bool moved = rect.TopLeft() != record->rect.TopLeft();
    const bool sized = rect.Size() != record->rect.Size();
    record->rect = rect;
    if ((flags & SWP_NOZORDER) == 0 && (insertAfter == nullptr || insertAfter->m_hWnd == HWND_TOP))
        CWindowSession::Current().Windows().BringToTop(m_hWnd);
    const HWND hwnd = m_hWnd;
    SendSizeAndMove(hwnd, rect, moved, sized);
    if (moved || sized) {
        CWindowSession::Current().Observers().Notify([hwnd](WindowObserver& o) { o.WindowMoved(hwnd); });
        if ((flags & SWP_NOREDRAW) == 0)
            CWindowSession::Current().Painting().Invalidate(hwnd, nullptr, true);
    }
    if ((flags & SWP_SHOWWINDOW) != 0)
        ShowWindow(SW_SHOW);
    if ((flags & SWP_HIDEWINDOW) != 0)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (rect != nullptr)
        *rect = CWindowSession::Current().Windows().ScreenRect(m_hWnd);
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (rect == nullptr)
        return;
    // The record's rectangle is in the parent's coordinates; the client one starts at zero. A
    // window from (30,40) to (130,90) answers (0,0) to (100,50), and no window answers an empty
    // rectangle.
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    *rect = record != nullptr ? CRect(0, 0, record->rect.Width(), record->rect.Height()) : CRect();
}

void CWnd::ScreenToClient(LPPOINT point) const {
    if (point == nullptr)
        return;
    const CPoint origin = CWindowSession::Current().Windows().ScreenRect(m_hWnd).TopLeft();
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (rect == nullptr)
        return;
    const CPoint origin = CWindowSession::Current().Windows().ScreenRect(m_hWnd).TopLeft();
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::ClientToScreen(LPPOINT point) const {
    if (point == nullptr)
        return;
    const CPoint origin = CWindowSession::Current().Windows().ScreenRect(m_hWnd).TopLeft();
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (rect == nullptr)
        return;
    const CPoint origin = CWindowSession::Current().Windows().ScreenRect(m_hWnd).TopLeft();
    static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::SetMainWindowSource(MainWindowSource source) {
    MainWindowSourceSlot() = source;
}

CWnd* CWnd::MainWindow() {
    CWnd* main = MainWindowSourceSlot() != nullptr ? MainWindowSourceSlot()() : nullptr;
    return main != nullptr && main->m_hWnd != nullptr ? main : nullptr;
}

CWnd::MainWindowSource& CWnd::MainWindowSourceSlot() {
    static MainWindowSource source = nullptr;
    return source;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    CWnd* over = alternateOwner != nullptr ? alternateOwner : GetOwner();
    if (over == nullptr && MainWindow() != this)
        over = MainWindow();
    const CRect& screen = CWindowSession::Current().Windows().ScreenArea();
    CRect area = screen.IsRectEmpty() ? CRect(0, 0, 1024, 768) : screen;
    if (over != nullptr)
        over->GetWindowRect(&area);
    CRect own;
    GetWindowRect(&own);
    CPoint topLeft(area.left + (area.Width() - own.Width()) / 2,
                   area.top + (area.Height() - own.Height()) / 2);
    if ((GetStyle() & WS_CHILD) != 0 && GetParent() != nullptr)
        GetParent()->ScreenToClient(&topLeft);
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CWnd::BringWindowToTop() {
    // Leaving out SWP_NOZORDER with a null insertAfter is what makes SetWindowPos raise the
    // window.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Family -------------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return nullptr;
    // A pop-up has an owner instead of a parent, so the WS_CHILD style decides which link is
    // followed.
    return FromHandle((record->style & WS_CHILD) != 0 ? record->parent : record->owner);
}

CWnd* CWnd::SetParent(CWnd* newParent) {
    WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    WindowRecord* target = newParent != nullptr ? CWindowSession::RecordOf(newParent->m_hWnd) : nullptr;
    if (record == nullptr || (record->style & WS_CHILD) == 0 || target == nullptr)
        return nullptr;
    CWnd* previous = FromHandle(record->parent);
    CWindowSession::Current().Windows().MoveToParent(m_hWnd, target->handle);
    return previous;
}

CWnd* CWnd::GetOwner() const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return nullptr;
    // Prefers the owner, unlike GetParent, which goes by the style.
    return FromHandle(record->owner != nullptr ? record->owner : record->parent);
}

CWnd* CWnd::GetTopLevelParent() const {
    HWND hwnd = m_hWnd;
    // Climbs until a window without WS_CHILD. If a link leads to no record, the final lookup
    // answers nullptr.
    for (const WindowRecord* record = CWindowSession::RecordOf(hwnd);
         record != nullptr && (record->style & WS_CHILD) != 0; record = CWindowSession::RecordOf(hwnd))
        hwnd = record->parent;
    return FromHandle(hwnd);
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int id) {
    return static_cast<int>(::SetWindowLong(m_hWnd, GWL_ID, id));
}

CWnd* CWnd::GetWindow(UINT relation) const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    if (record == nullptr)
        return nullptr;
    if (relation == GW_CHILD)
        return record->children.empty() ? nullptr : FromHandle(record->children.front());
    if (relation == GW_OWNER)
        return FromHandle(record->owner);
    const WindowRecord* parent =
        (record->style & WS_CHILD) != 0 ? CWindowSession::RecordOf(record->parent) : nullptr;
    const std::vector<HWND>& siblings =
        parent != nullptr ? parent->children : CWindowSession::Current().Windows().TopLevel();
    const auto self = std::find(siblings.begin(), siblings.end(), m_hWnd);
    if (self == siblings.end() || siblings.empty())
        return nullptr;
    switch (relation) {
    case GW_HWNDFIRST:
        return FromHandle(siblings.front());
    case GW_HWNDLAST:
        return FromHandle(siblings.back());
    case GW_HWNDNEXT:
        return self + 1 != siblings.end() ? FromHandle(*(self + 1)) : nullptr;
    case GW_HWNDPREV:
        return self != siblings.begin() ? FromHandle(*(self - 1)) : nullptr;
    default:
        return nullptr;
    }
}

BOOL CWnd::IsChild(const CWnd* window) const {
    return window != nullptr && window->m_hWnd != m_hWnd &&
                   CWindowSession::Current().Windows().IsDescendant(window->m_hWnd, m_hWnd)
               ? TRUE
               : FALSE;
}

CWnd* CWnd::ChildWindowFromPoint(POINT clientPoint) const {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    // The right and bottom edges are outside: in a window 100 wide, x may run from 0 to 99.
    if (record == nullptr || !CRect(0, 0, record->rect.Width(), record->rect.Height()).PtInRect(clientPoint))
        return nullptr;
    // Child rectangles are in this window's client coordinates, so the point is compared without
    // conversion. Where children overlap, the first in the list wins.
    for (HWND child : record->children) {
        const WindowRecord* childRecord = CWindowSession::RecordOf(child);
        if (childRecord != nullptr && childRecord->rect.PtInRect(clientPoint))
            return FromHandle(child);
    }
    return FromHandle(m_hWnd);
}

CWnd* CWnd::WindowFromPoint(POINT screenPoint) {
    return FromHandle(CWindowSession::Current().Input().WindowFromPoint(screenPoint));
}

CWnd* CWnd::FindWindow(LPCTSTR className, LPCTSTR title) {
    return FromHandle(CWindowSession::Current().Windows().FindTopLevel(className, title));
}

// Painting -----------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL erase) {
    CWindowSession::Current().Painting().Invalidate(m_hWnd, nullptr, erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    CWindowSession::Current().Painting().Invalidate(m_hWnd, rect, erase != FALSE);
}

void CWnd::ValidateRect(LPCRECT) {
    CWindowSession::Current().Painting().Validate(m_hWnd);
}

void CWnd::UpdateWindow() {
    CWindowSession::Current().Painting().Update(m_hWnd);
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL) {
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    // With nothing pending the caller's rectangle is emptied, so it holds no stale values. The
    // erase argument has no effect here.
    if (record == nullptr || !record->updatePending) {
        if (rect != nullptr)
            *rect = CRect();
        return FALSE;
    }
    if (rect != nullptr)
        *rect = record->updateRect;
    return TRUE;
}

HDC CWnd::BeginPaint(LPPAINTSTRUCT paint) {
    // The CPaintDC must outlive this call, so it is made on the heap and freed by EndPaint. Each
    // BeginPaint needs one EndPaint with the same hdc, or the object leaks.
    auto* dc = new CPaintDC(this);
    if (paint != nullptr)
        *paint = dc->m_ps;
    return dc->GetSafeHdc();
}

void CWnd::EndPaint(const PAINTSTRUCT* paint) {
    if (paint != nullptr)
        delete static_cast<CPaintDC*>(CDC::FromHandle(paint->hdc));
}

const DisplayList& CWnd::GetDisplayList() const {
    // Static, so that the returned reference stays valid when there is no window.
    static const DisplayList empty;
    const WindowRecord* record = CWindowSession::RecordOf(m_hWnd);
    return record != nullptr ? *record->displayList : empty;
}

// Focus, capture, timers, boxes, modal loop --------------------------------------------------

CWnd* CWnd::SetFocus() {
    return FromHandle(CWindowSession::Current().Input().SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(CWindowSession::Current().Input().GetFocus());
}

CWnd* CWnd::SetCapture() {
    return FromHandle(CWindowSession::Current().Input().SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(CWindowSession::Current().Input().GetCapture());
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return CWindowSession::Current().Timers().Set(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return CWindowSession::Current().Timers().Kill(m_hWnd, id);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT flags) {
    CWindowSession& session = CWindowSession::Current();
    const std::string title = caption != nullptr ? caption
                              : session.Prompts().ApplicationTitle().empty()
                                  ? "Error"
                                  : session.Prompts().ApplicationTitle();
    return session.Prompts().ShowMessageBox(m_hWnd, text != nullptr ? text : "", title, flags);
}

int CWnd::RunModalLoop(DWORD) {
    m_continueModal = true;
    m_modalResult = -1;
    return CWindowSession::Current().Prompts().RunModalLoop(*this);
}

void CWnd::EndModalLoop(int result) {
    // Just records the result and clears the flag; it does not unwind anything. The loop ends when
    // ContinueModal is next asked and answers FALSE.
    m_modalResult = result;
    m_continueModal = false;
}

BOOL CWnd::ContinueModal() {
    return m_continueModal ? TRUE : FALSE;
}

// Default handlers ---------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) {
    // This and the plain handlers below ignore their parameters and pass on the message being
    // dispatched. Calling one directly, outside a dispatch, does nothing and gives 0.
    return static_cast<int>(Default());
}

void CWnd::OnDestroy() {
    Default();
}

void CWnd::OnNcDestroy() {
    Default();
}

void CWnd::OnPaint() {
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* window, UINT) {
    const Message* message = GetCurrentMessage();
    if (window != nullptr && message != nullptr) {
        // Copied before reflecting, because the control's handler can run further dispatches while
        // these values are still needed.
        const Message current = *message;
        LRESULT brush = 0;
        // A control that takes the message but gives no brush is treated as having declined, so
        // the default brush is used.
        if (ReflectToChild(window->m_hWnd, current.message, current.wParam, current.lParam, &brush) &&
            brush != 0)
            return reinterpret_cast<HBRUSH>(brush);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT drawItem) {
    const Message* message = GetCurrentMessage();
    // For a menu, hwndItem holds a menu handle and not a window, so there is no control to reflect
    // to.
    if (drawItem != nullptr && drawItem->CtlType != ODT_MENU && message != nullptr) {
        const Message current = *message;
        LRESULT result = 0;
        if (ReflectToChild(drawItem->hwndItem, current.message, current.wParam, current.lParam, &result))
            return;
    }
    Default();
}

BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) {
    return static_cast<BOOL>(Default());
}
