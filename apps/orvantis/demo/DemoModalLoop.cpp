#include "apps/orvantis/demo/DemoModalLoop.h"

#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageBox.h"

DemoModalLoop::DemoModalLoop(DemoPictures& pictures, DemoReport& report)
    : pictures_(pictures)
    , report_(report) {}

void DemoModalLoop::Expect(std::string what, std::string pictureName, Script script) {
    expected_.push_back({std::move(what), std::move(pictureName), std::move(script)});
}

void DemoModalLoop::FailPending() {
    for (const Expected& expected : expected_)
        report_.Check(false, "the " + expected.what + " was shown");
    expected_.clear();
}

int DemoModalLoop::RunModalLoop(CWnd& window) {
    CWindowSession::Current().DispatchPending();
    CString title;
    window.GetWindowText(title);
    report_.Note("modal window \"" + title.GetStdString() + "\"");
    if (expected_.empty()) {
        report_.Check(false, "no modal window was expected, \"" + title.GetStdString() + "\" was shown");
        window.EndModalLoop(IDCANCEL);
        return window.GetModalResult();
    }
    const Expected expected = expected_.front();
    expected_.pop_front();
    report_.Check(true, "the " + expected.what + " is shown");
    report_.Check(pictures_.TakeWindow(window.GetSafeHwnd(), expected.pictureName),
                  "picture " + expected.pictureName + " written");
    if (window.ContinueModal())
        expected.script(window);
    CWindowSession::Current().DispatchPending();
    if (!report_.Check(!window.ContinueModal(), "the " + expected.what + " closed after its clicks"))
        window.EndModalLoop(IDCANCEL);
    return window.GetModalResult();
}
