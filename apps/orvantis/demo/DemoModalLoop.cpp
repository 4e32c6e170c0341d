/*
 * Stands in for a person at modal windows: each one is matched with the oldest expectation,
 * pictured, and then worked by that expectation's script. Matching goes by order alone; the title
 * is only noted in the log. Whatever happens, the window's loop is ended before its result is
 * returned.
 */
#include "apps/orvantis/demo/DemoModalLoop.h"

#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageBox.h"

DemoModalLoop::DemoModalLoop(DemoPictures& pictures, DemoReport& report)
    : m_pictures(pictures)
    , m_report(report) {}

void DemoModalLoop::Expect(std::string what, std::string pictureName, Script script) {
    m_expected.push_back({std::move(what), std::move(pictureName), std::move(script)});
}

void DemoModalLoop::FailPending() {
    for (const Expected& expected : m_expected)
        m_report.Check(false, "the " + expected.what + " was shown");
    m_expected.clear();
}

int DemoModalLoop::RunModalLoop(CWnd& window) {
    // Lets messages already waiting reach the window before its title is read and its picture
    // taken.
    CWindowSession::Current().DispatchPending();
    CString title;
    window.GetWindowText(title);
    m_report.Note("modal window \"" + title.GetStdString() + "\"");
    if (m_expected.empty()) {
        m_report.Check(false, "no modal window was expected, \"" + title.GetStdString() + "\" was shown");
        window.EndModalLoop(IDCANCEL);
        return window.GetModalResult();
    }
    const Expected expected = m_expected.front();
    m_expected.pop_front();
    m_report.Check(true, "the " + expected.what + " is shown");
    m_report.Check(m_pictures.TakeWindow(window.GetSafeHwnd(), expected.pictureName),
                   "picture " + expected.pictureName + " written");
    // The window may have ended itself during the dispatch or the picture; its script is then
    // skipped.
    if (window.ContinueModal())
        expected.script(window);
    // Clicks may leave messages behind, and these must be handled before the window is judged
    // still open.
    CWindowSession::Current().DispatchPending();
    if (!m_report.Check(!window.ContinueModal(), "the " + expected.what + " closed after its clicks"))
        window.EndModalLoop(IDCANCEL);
    return window.GetModalResult();
}
