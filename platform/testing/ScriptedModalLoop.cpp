/*
 * Runs queued test scripts in place of an interactive modal loop. RunModalLoop takes the next
 * script, runs it on the window and returns the window's modal result, or reports a test failure
 * and cancels the window.
 */
#include "platform/testing/ScriptedModalLoop.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

ScriptedModalLoop::~ScriptedModalLoop() {
    if (!m_scripts.empty())
        ADD_FAILURE() << m_scripts.size() << " modal script(s) found no modal window";
}

void ScriptedModalLoop::Expect(Script script) {
    m_scripts.push_back(std::move(script));
}

std::string ScriptedModalLoop::Describe(CWnd& window) {
    CString title;
    window.GetWindowText(title);
    return "\"" + title.GetStdString() + "\" (" + window.GetRuntimeClass()->m_lpszClassName + ")";
}

int ScriptedModalLoop::EndWithCancel(CWnd& window) {
    window.EndModalLoop(IDCANCEL);
    return IDCANCEL;
}

int ScriptedModalLoop::RunModalLoop(CWnd& window) {
    ++m_modalCount;
    // Messages already posted are handled first and may end the window; its script is then used up
    // without running.
    CWindowSession::Current().DispatchPending();
    if (m_scripts.empty()) {
        ADD_FAILURE() << "modal window " << Describe(window) << " was shown and no script answers it";
        return EndWithCancel(window);
    }
    // Taken off the queue before it runs, so a script that opens another modal window re-enters
    // here and gets the next script.
    const Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    if (window.ContinueModal())
        script(window);
    // A close that the script merely posted takes effect here, before the window is judged still
    // open.
    CWindowSession::Current().DispatchPending();
    if (window.ContinueModal()) {
        ADD_FAILURE() << "modal window " << Describe(window) << " is still open after its script";
        return EndWithCancel(window);
    }
    return window.GetModalResult();
}
