#pragma once
// The window system of this process. The session itself carries messages (send, post, the queue,
// the loop, the message being handled) and makes and destroys windows; it holds the parts that do
// the rest, each a class of its own:
//   Windows()     the window tree: records by handle, parents, Z order, screen area
//   Classes()     window classes
//   Input()       focus, capture, cursor, keys, the window under a point
//   Painting()    which windows wait for WM_PAINT and which paints next
//   Timers()      the clock and its timers
//   Observers()   what a presentation is told
//   Prompts()     message-box and modal-loop handlers
//   DefaultProcedure()  what a window does with a message nobody handled
// One session is current at a time; tests make a fresh one (see platform/testing/TestSession.h).
// Everything runs on one thread.
//
// The session spans the processes of its name (SessionScope): window handles, atoms and registered
// numbers are the same in all of them, and the windows of other processes are found, sent and posted
// to through SessionLink, which starts listening with the first top-level window. Sends within the
// process stay direct calls.

#include "platform/window/AtomTable.h"
#include "platform/window/CWnd.h"
#include "platform/window/Clock.h"
#include "platform/window/DefaultWindowProcedure.h"
#include "platform/window/InputState.h"
#include "platform/window/MessageEntry.h"
#include "platform/window/MessageHooks.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/PaintScheduler.h"
#include "platform/window/PromptHandlers.h"
#include "platform/window/RegisteredMessageTable.h"
#include "platform/window/SessionLink.h"
#include "platform/window/SessionTimers.h"
#include "platform/window/WindowClasses.h"
#include "platform/window/WindowObservers.h"
#include "platform/window/WindowRecord.h"
#include "platform/window/WindowTree.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CWnd;

class CWindowSession {
public:
    // With no clock, a real one. A virtual clock makes its Advance fire this session's timers.
    explicit CWindowSession(std::unique_ptr<Clock> clock = nullptr);
    // Destroys every window still open.
    ~CWindowSession();
    CWindowSession(const CWindowSession&) = delete;
    CWindowSession& operator=(const CWindowSession&) = delete;

    // The current session; a default one (real clock) is made on first use.
    static CWindowSession& Current() { return s_current != nullptr ? *s_current : MakeCurrent(); }
    // The current session's record of a window; nullptr for none.
    static WindowRecord* RecordOf(HWND window) {
        return window != nullptr ? Current().m_windows.Find(window) : nullptr;
    }
    // The current session, or nullptr when none was made yet.
    static CWindowSession* CurrentIfAny();
    // Makes `session` current and gives back the one that was (null when there was none).
    static std::unique_ptr<CWindowSession> Install(std::unique_ptr<CWindowSession> session);

    // The parts.
    WindowTree& Windows() { return m_windows; }
    const WindowTree& Windows() const { return m_windows; }
    WindowClasses& Classes() { return m_classes; }
    const WindowClasses& Classes() const { return m_classes; }
    InputState& Input() { return m_input; }
    const InputState& Input() const { return m_input; }
    PaintScheduler& Painting() { return m_painting; }
    SessionTimers& Timers() { return m_timers; }
    const SessionTimers& Timers() const { return m_timers; }
    WindowObservers& Observers() { return m_observers; }
    PromptHandlers& Prompts() { return m_prompts; }
    DefaultWindowProcedure& DefaultProcedure() { return m_defaultProcedure; }
    AtomTable& Atoms() { return m_atoms; }
    // The hooks on the messages sent to this session's windows.
    MessageHooks& Hooks() { return m_hooks; }
    RegisteredMessageTable& RegisteredMessages() { return m_registeredMessages; }

    // Messages. Send and Post do nothing to a null, unknown or destroyed window (0 / FALSE). A window
    // of another process gets them through the link; a send to one ends with 0 after the send limit.
    // The send to a window of this process is inline: most messages go to one.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (const WindowRecord* record = m_windows.FoundLast(window))
            return SendToRecord(*record, message, wParam, lParam);
        return SendLookingUp(window, message, wParam, lParam);
    }
    BOOL Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Like Send, with SMTO_ flags and a time limit for a window of another process; nothing when the
    // window is gone, the message cannot cross or the answer did not come in time.
    std::optional<LRESULT> SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT flags, DWORD timeoutMilliseconds);
    static constexpr DWORD defaultSendLimitMilliseconds = 5000;
    // How long a plain send to another process waits for its answer.
    void SetSendLimit(DWORD milliseconds) { m_sendLimit = milliseconds; }
    DWORD SendLimit() const { return m_sendLimit; }
    // This process's window, or one of another process of the session that answers it is there.
    bool IsWindowOfSession(HWND window);
    // The window's process id, 0 when there is no such window in the session.
    DWORD ProcessOfWindow(HWND window);
    // The link to the session's other processes, made on first use.
    SessionLink& Link();
    // The link when it was made, else nullptr.
    SessionLink* LinkIfOpen();
    void PostQuit(int exitCode) { m_queue.PostQuit(exitCode); }
    std::size_t QueuedMessageCount() const { return m_queue.Size(); }
    // Runs every queued message, then WM_PAINT for invalidated visible windows once the queue is
    // empty, then (real clock) the timers due, until nothing is left or a quit is posted.
    // Returns how many messages it dispatched.
    int DispatchPending();
    // Runs the loop until a quit is posted (giving its exit code) or `done` says so (giving 0).
    int RunMessageLoop(const std::function<bool()>& done = {});
    // A message being handled, kept by its dispatcher on the stack; the innermost is known to the
    // session, each frame knows the one it interrupted (pushing one costs two stores, not a vector's growth).
    struct DispatchFrame {
        CWnd* object = nullptr;
        Message message{};
        const DispatchFrame* outer = nullptr;
    };
    void BeginDispatch(DispatchFrame& frame) {
        frame.outer = m_dispatching;
        m_dispatching = &frame;
    }
    void EndDispatch() { m_dispatching = m_dispatching->outer; }
    const Message* CurrentMessageOf(const CWnd* object) const;
    // Deletes a window's class object once no message is being handled any more.
    void Bury(std::unique_ptr<CWnd> object);
    // Offers key and mouse messages to PreTranslateMessage of the target and its parents, top-level
    // window last; TRUE when one of them took it.
    BOOL PreTranslate(MSG& message);

    // The loop applications use: dispatches until the window ends its modal loop.
    int RunBlockingModalLoop(CWnd& window);

    // Windows. The first top-level window by class and title, this process's windows first, then
    // those of the session's other processes.
    HWND FindWindowInSession(LPCTSTR className, LPCTSTR title);
    // Changes GWL_STYLE, telling observers what became shown, hidden, enabled or disabled.
    void SetStyle(HWND window, DWORD style);

    // Creation and destruction, as CWnd uses them.
    HWND CreateWindowRecord(std::shared_ptr<const WNDCLASS> windowClass, const CREATESTRUCT& create);
    void DiscardWindowRecord(HWND window);
    BOOL DestroyWindow(HWND window);
    void DestroyAllWindows();

private:
    void Deliver(MSG& message);
    void DestroySubtree(HWND window);
    void ForgetWindow(HWND window);
    void EraseWindowRecord(HWND window);
    static CWindowSession& MakeCurrent();
    // Send to a window other than the one found last (out of line, so the common send stays short).
    LRESULT SendLookingUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendToRecord(const WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
        if (record.objects.empty())
            return 0;
        const LRESULT result = m_hooks.IsEmpty() ? record.objects.back()->WindowProc(message, wParam, lParam)
                                                 : m_hooks.Send(record.handle, message, wParam, lParam);
        FlushGraveyard();
        return result;
    }
    LRESULT SendToUnknown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void FlushGraveyard() {
        if (m_dispatching == nullptr && !m_graveyard.empty())
            ClearGraveyard();
    }
    // Out of line: a send that buries nothing keeps to a few instructions.
    void ClearGraveyard();
    void WaitForWork();
    // DispatchPending without reading the link first.
    int DispatchQueued();

    // The installed session, asked for by every message: read without a call.
    static CWindowSession* s_current;

    SessionTimers m_timers;
    WindowObservers m_observers;
    WindowTree m_windows{m_observers};
    PaintScheduler m_painting{*this};
    InputState m_input{*this};
    PromptHandlers m_prompts{*this};
    DefaultWindowProcedure m_defaultProcedure{*this};
    WindowClasses m_classes;
    MessageQueue m_queue;
    AtomTable m_atoms;
    RegisteredMessageTable m_registeredMessages;
    MessageHooks m_hooks;
    const DispatchFrame* m_dispatching = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_graveyard;
    DWORD m_sendLimit = defaultSendLimitMilliseconds;
    // Last, so it closes first, once the windows are gone.
    std::unique_ptr<SessionLink> m_link;
};
