#include "apps/orvantis/demo/DemoMessageBoxes.h"

#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "platform/window/MessageBox.h"

DemoMessageBoxes::DemoMessageBoxes(DemoPictures& pictures, DemoReport& report)
    : pictures_(pictures)
    , report_(report) {}

void DemoMessageBoxes::Expect(std::string textBeginning, int answer, std::string pictureName) {
    expected_.push_back({std::move(textBeginning), answer, std::move(pictureName)});
}

void DemoMessageBoxes::FailPending() {
    for (const Expected& expected : expected_)
        report_.Check(false, "message box \"" + expected.textBeginning + "...\" was shown");
    expected_.clear();
}

int DemoMessageBoxes::Show(HWND, const std::string& text, const std::string& caption, UINT flags) {
    report_.Note("message box \"" + text + "\"");
    const bool asksChoice = (flags & MB_TYPEMASK) != MB_OK;
    const int safest = asksChoice ? ((flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL) : IDOK;
    if (expected_.empty()) {
        report_.Check(false, "no message box was expected, \"" + text + "\" was shown");
        return safest;
    }
    const Expected expected = expected_.front();
    expected_.pop_front();
    if (!report_.Check(text.rfind(expected.textBeginning, 0) == 0,
                       "message box says \"" + expected.textBeginning + "...\""))
        return safest;
    report_.Check(pictures_.TakeMessageBox(text, caption, flags, expected.pictureName),
                  "picture " + expected.pictureName + " written");
    report_.Note("answered " + std::to_string(expected.answer));
    return expected.answer;
}
