/*
 * Plays the part of another window in a test by recording what it receives and answering from a
 * script. WindowProc first records the message, then runs the handler set by Answer or OnReceive,
 * or CWnd's own handling when there is none. The constructor switches recording on after the
 * window is created and the destructor switches it off before destroying it, so neither phase
 * shows in the list that the queries read.
 */
#include "platform/testing/RecordingWindow.h"

#include "platform/window/CWindowSession.h"

#include <algorithm>
#include <utility>

RecordingWindow::RecordingWindow(const std::string& className, const std::string& title,
                                 std::function<bool(UINT)> takesFromOtherProcesses) {
    CWindowSession& session = CWindowSession::Current();
    // A class already registered is used as it is, so for a second window of the same class name
    // takesFromOtherProcesses has no effect.
    if (session.Classes().Find(className) == nullptr) {
        WNDCLASS windowClass;
        windowClass.className = className;
        windowClass.takesFromOtherProcesses = std::move(takesFromOtherProcesses);
        session.Classes().Register(windowClass);
    }
    CreateEx(0, className.c_str(), title.c_str(), WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    m_recording = true;
}

RecordingWindow::~RecordingWindow() {
    m_recording = false;
    DestroyWindow();
}

void RecordingWindow::Answer(UINT message, LRESULT result) {
    m_handlers[message] = [result](WPARAM, LPARAM) { return result; };
}

void RecordingWindow::OnReceive(UINT message, Handler handler) {
    m_handlers[message] = std::move(handler);
}

std::vector<RecordingWindow::Received> RecordingWindow::MessagesOf(UINT message) const {
    std::vector<Received> found;
    std::copy_if(m_received.begin(), m_received.end(), std::back_inserter(found),
                 [message](const Received& r) { return r.message == message; });
    return found;
}

const RecordingWindow::Received* RecordingWindow::Last(UINT message) const {
    // Searches from the newest message back. The pointer leads into m_received, so the next
    // recorded message or a Clear can leave it dangling.
    const auto found = std::find_if(m_received.rbegin(), m_received.rend(),
                                    [message](const Received& r) { return r.message == message; });
    return found == m_received.rend() ? nullptr : &*found;
}

int RecordingWindow::Count(UINT message) const {
    return static_cast<int>(std::count_if(m_received.begin(), m_received.end(),
                                          [message](const Received& r) { return r.message == message; }));
}

void RecordingWindow::Record(UINT message, WPARAM wParam, LPARAM lParam) {
    Received received{message, wParam, lParam, 0, {}};
    if (message == WM_COPYDATA && lParam != 0) {
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        received.copyDataTag = copyData->dwData;
        const auto* bytes = static_cast<const BYTE*>(copyData->lpData);
        // The sender's block need only last while the message is handled, so its bytes are copied;
        // a null block leaves copyData empty.
        if (bytes != nullptr)
            received.copyData.assign(bytes, bytes + copyData->cbData);
    }
    m_received.push_back(std::move(received));
}

LRESULT RecordingWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_recording)
        Record(message, wParam, lParam);
    const auto handler = m_handlers.find(message);
    if (handler != m_handlers.end())
        return handler->second(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}
