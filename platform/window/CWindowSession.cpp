#include "platform/window/CWindowSession.h"

#include "platform/system/CurrentProcess.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <iostream>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

constexpr int maxMessagesPerDispatch = 100000;
constexpr std::uint64_t idleWaitMilliseconds = 10;

// Owns the current session. s_current is a plain copy of this pointer, so the two must be changed
// together, as MakeCurrent and Install do.
std::unique_ptr<CWindowSession>& CurrentSlot() {
    static std::unique_ptr<CWindowSession> current;
    return current;
}

bool IsOfAnotherProcess(HWND window) {
    const pid_t process = SessionLink::ProcessOf(window);
    return process != 0 && process != CurrentProcessId();
}

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

CWindowSession::CWindowSession(std::unique_ptr<Clock> clock)
    : m_timers(*this, std::move(clock)) {
    WNDCLASS defaultClass;
    defaultClass.className = WindowClasses::defaultClassName;
    defaultClass.cursor = m_input.LoadCursor(nullptr, IDC_ARROW);
    m_classes.Register(defaultClass);
    m_input.SetCursor(defaultClass.cursor);
}

CWindowSession::~CWindowSession() {
    DestroyAllWindows();
    m_graveyard.clear();
}

void CWindowSession::DestroyAllWindows() {
    while (!m_windows.TopLevel().empty()) {
        const HWND window = m_windows.TopLevel().front();
        if (!DestroyWindow(window))
            m_windows.Unlink(window);
    }
    while (const HWND orphan = m_windows.AnyWindow()) {
        if (!DestroyWindow(orphan))
            EraseWindowRecord(orphan);
    }
    FlushGraveyard();
}

CWindowSession* CWindowSession::s_current = nullptr;

CWindowSession& CWindowSession::MakeCurrent() {
    std::unique_ptr<CWindowSession>& current = CurrentSlot();
    if (current == nullptr)
        current = std::make_unique<CWindowSession>();
    s_current = current.get();
    return *current;
}

CWindowSession* CWindowSession::CurrentIfAny() {
    return CurrentSlot().get();
}

// The previous session comes back to the caller alive, so another Install can put it back later.
// Dropping the result destroys it after the new session has become current.
std::unique_ptr<CWindowSession> CWindowSession::Install(std::unique_ptr<CWindowSession> session) {
    std::unique_ptr<CWindowSession> previous = std::exchange(CurrentSlot(), std::move(session));
    s_current = CurrentSlot().get();
    return previous;
}

// Messages -----------------------------------------------------------------------------------

LRESULT CWindowSession::SendLookingUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = m_windows.Find(window);
    if (record == nullptr)
        return SendToUnknown(window, message, wParam, lParam);
    return SendToRecord(*record, message, wParam, lParam);
}

// A window of another process is asked over the link, with m_sendLimit as the timeout. No answer
// gives 0, the same as an unknown window.
LRESULT CWindowSession::SendToUnknown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsOfAnotherProcess(window))
        return Link().Send(window, message, wParam, lParam, SMTO_NORMAL, m_sendLimit).value_or(0);
    return 0;
}

std::optional<LRESULT> CWindowSession::SendWithTimeout(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam, UINT flags, DWORD timeoutMilliseconds) {
    if (IsOfAnotherProcess(window))
        return Link().Send(window, message, wParam, lParam, flags, timeoutMilliseconds);
    if (!m_windows.IsWindow(window))
        return std::nullopt;
    return Send(window, message, wParam, lParam);
}

bool CWindowSession::IsWindowOfSession(HWND window) {
    if (IsOfAnotherProcess(window))
        return Link().IsWindow(window, m_sendLimit);
    return m_windows.IsWindow(window);
}

DWORD CWindowSession::ProcessOfWindow(HWND window) {
    return IsWindowOfSession(window) ? static_cast<DWORD>(SessionLink::ProcessOf(window)) : 0;
}

SessionLink& CWindowSession::Link() {
    // Created on first need. Code that merely reports a change tests m_link instead, so that it
    // does not create one.
    if (m_link == nullptr)
        m_link = std::make_unique<SessionLink>(*this);
    return *m_link;
}

BOOL CWindowSession::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_windows.IsWindow(window) && IsOfAnotherProcess(window))
        return Link().Post(window, message, wParam, lParam);
    if (!m_windows.IsWindow(window))
        return FALSE;
    MSG posted;
    posted.hwnd = window;
    posted.message = message;
    posted.wParam = wParam;
    posted.lParam = lParam;
    posted.time = m_timers.GetTickCount();
    posted.pt = m_input.GetCursorPos();
    m_queue.Post(posted);
    return TRUE;
}

void CWindowSession::Deliver(MSG& message) {
    if (!m_windows.IsWindow(message.hwnd))
        return;
    if (message.message == WM_TIMER && message.lParam != 0) {
        reinterpret_cast<TIMERPROC>(message.lParam)(message.hwnd, WM_TIMER, message.wParam,
                                                    m_timers.GetTickCount());
        return;
    }
    if (IsInputMessage(message.message) && PreTranslate(message))
        return;
    const MessageHooks::NextSendFrom posted(m_hooks, MessageHooks::Origin::Queue);
    Send(message.hwnd, message.message, message.wParam, message.lParam);
}

int CWindowSession::DispatchPending() {
    if (m_link != nullptr)
        m_link->Pump(0);
    return DispatchQueued();
}

int CWindowSession::DispatchQueued() {
    int dispatched = 0;
    for (int round = 0; round < maxMessagesPerDispatch && !m_queue.QuitPosted(); ++round) {
        if (std::optional<MSG> message = m_queue.Take()) {
            Deliver(*message);
            ++dispatched;
        } else if (m_painting.PaintOneWindow()) {
            ++dispatched;
        } else if (m_timers.RealTimerIsDue()) {
            m_timers.PostDueTimers();
        } else {
            break;
        }
    }
    FlushGraveyard();
    return dispatched;
}

void CWindowSession::WaitForWork() {
    const std::uint64_t wait = m_timers.WaitBeforeNextDue(idleWaitMilliseconds);
    // Other processes' messages end the wait as soon as they arrive.
    if (m_link != nullptr)
        m_link->Pump(static_cast<int>(wait));
    else if (wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

int CWindowSession::RunMessageLoop(const std::function<bool()>& done) {
    if (m_link != nullptr)
        m_link->Pump(0);
    for (;;) {
        // The link was read just now, by the pump above or the wait below.
        DispatchQueued();
        if (m_queue.QuitPosted())
            return m_queue.TakeQuit();
        if (done && done())
            return 0;
        // A virtual clock never moves by itself: waiting would never end.
        if (m_timers.IsVirtual())
            return 0;
        WaitForWork();
    }
}

BOOL CWindowSession::PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window != nullptr;) {
        const WindowRecord* record = m_windows.Find(window);
        if (record == nullptr || record->objects.empty())
            return FALSE;
        if (record->objects.back()->PreTranslateMessage(&message))
            return TRUE;
        record = m_windows.Find(window);
        if (record == nullptr || (record->style & WS_CHILD) == 0)
            break;
        window = record->parent;
    }
    return FALSE;
}

// Dispatches nest when a handler sends another message. The frames are searched from the innermost
// outwards, so an object that is handling several gets its latest, and one that is handling none
// gets nullptr.
const Message* CWindowSession::CurrentMessageOf(const CWnd* object) const {
    for (const DispatchFrame* frame = m_dispatching; frame != nullptr; frame = frame->outer) {
        if (frame->object == object)
            return &frame->message;
    }
    return nullptr;
}

void CWindowSession::ClearGraveyard() {
    m_graveyard.clear();
}

// Takes ownership of an object whose own handlers may still be on the call stack, so it is not
// deleted outright; FlushGraveyard decides when it goes.
void CWindowSession::Bury(std::unique_ptr<CWnd> object) {
    m_graveyard.push_back(std::move(object));
    FlushGraveyard();
}

SessionLink* CWindowSession::LinkIfOpen() {
    return m_link.get();
}

int CWindowSession::RunBlockingModalLoop(CWnd& window) {
    const HWND handle = window.GetSafeHwnd();
    while (window.ContinueModal()) {
        DispatchPending();
        if (!window.ContinueModal())
            break;
        if (!m_windows.IsWindow(handle) || m_queue.QuitPosted() || m_timers.IsVirtual()) {
            if (m_timers.IsVirtual())
                std::cerr << "[modal loop] nothing can end the modal loop on a virtual clock; cancelled\n";
            window.EndModalLoop(IDCANCEL);
            break;
        }
        WaitForWork();
    }
    return window.GetModalResult();
}

// Windows ------------------------------------------------------------------------------------

void CWindowSession::EraseWindowRecord(HWND window) {
    if (WindowRecord* record = m_windows.Find(window))
        m_painting.MarkUpdatePending(*record, false);
    m_windows.Erase(window);
}

HWND CWindowSession::FindWindowInSession(LPCTSTR className, LPCTSTR title) {
    if (const HWND own = m_windows.FindTopLevel(className, title))
        return own;
    return Link().Find(className, title);
}

HWND CWindowSession::CreateWindowRecord(std::shared_ptr<const WNDCLASS> windowClass,
                                        const CREATESTRUCT& create) {
    auto record = std::make_unique<WindowRecord>();
    record->windowClass = std::move(windowClass);
    record->text = create.lpszName != nullptr ? create.lpszName : "";
    record->style = static_cast<DWORD>(create.style);
    record->exStyle = create.dwExStyle;
    record->rect = CRect(create.x, create.y, create.x + create.cx, create.y + create.cy);
    const bool child = (record->style & WS_CHILD) != 0;
    if (child) {
        record->parent = create.hwndParent;
        record->id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(create.hMenu));
    } else {
        record->rect = m_windows.KeepOnScreen(record->rect);
        record->owner = create.hwndParent;
        record->menu = create.hMenu;
    }
    m_painting.MarkUpdatePending(*record, true);
    record->erasePending = true;
    record->updateRect = CRect(0, 0, record->rect.Width(), record->rect.Height());
    WindowRecord& added = *record;
    const HWND window = m_windows.Add(std::move(record));
    if (!child)
        Link().Published(window, added.windowClass->className, added.text);
    return window;
}

void CWindowSession::ForgetWindow(HWND window) {
    m_windows.Unlink(window);
    m_input.Forget(window);
}

void CWindowSession::DiscardWindowRecord(HWND window) {
    const WindowRecord* record = m_windows.Find(window);
    if (m_link != nullptr && record != nullptr && (record->style & WS_CHILD) == 0)
        m_link->Withdrawn(window);
    ForgetWindow(window);
    EraseWindowRecord(window);
}

void CWindowSession::DestroySubtree(HWND window) {
    const std::vector<HWND> owned = m_windows.TopLevel();
    for (HWND popup : owned) {
        const WindowRecord* record = m_windows.Find(popup);
        if (record != nullptr && record->owner == window)
            DestroyWindow(popup);
    }
    m_input.GiveUpWithin(window);
    Send(window, WM_DESTROY, 0, 0);
    const std::vector<HWND> children = m_windows.Find(window)->children;
    for (HWND child : children)
        DestroyWindow(child);
    m_timers.KillAll(window);
    Send(window, WM_NCDESTROY, 0, 0);
}

BOOL CWindowSession::DestroyWindow(HWND window) {
    WindowRecord* record = m_windows.Find(window);
    if (record == nullptr || record->destroying)
        return FALSE;
    record->destroying = true;
    DestroySubtree(window);
    m_observers.Notify([window](WindowObserver& o) { o.WindowDestroyed(window); });

    record = m_windows.Find(window);
    const std::vector<CWnd*> objects(record->objects.rbegin(), record->objects.rend());
    std::unique_ptr<CWnd> classObject = std::move(record->classObject);
    DiscardWindowRecord(window);
    for (CWnd* object : objects)
        object->m_hWnd = nullptr;
    for (CWnd* object : objects) {
        object->m_createdWindow = false;
        object->PostNcDestroy();
    }
    if (classObject != nullptr)
        Bury(std::move(classObject));
    return TRUE;
}

void CWindowSession::SetStyle(HWND window, DWORD style) {
    WindowRecord* record = m_windows.Find(window);
    if (record == nullptr || record->style == style)
        return;
    const DWORD changed = record->style ^ style;
    record->style = style;
    if ((changed & (WS_VISIBLE | WS_CHILD)) != 0)
        m_windows.Changed();
    if ((changed & WS_VISIBLE) != 0)
        m_observers.Notify(
            [window, style](WindowObserver& o) { o.WindowShown(window, (style & WS_VISIBLE) != 0); });
    if ((changed & WS_DISABLED) != 0)
        m_observers.Notify(
            [window, style](WindowObserver& o) { o.WindowEnabled(window, (style & WS_DISABLED) == 0); });
    if ((changed & ~(WS_VISIBLE | WS_DISABLED)) != 0)
        m_observers.NotifyStateChanged(window);
}
