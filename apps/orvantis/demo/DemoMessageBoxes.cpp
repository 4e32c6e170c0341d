/*
 * Answers the session's message boxes from a queue, in the order they were expected. Show compares
 * a box with the oldest expectation, has its picture written and returns the scripted answer
 * without waiting for anyone. Expect therefore has to run before the action that raises the box.
 */
#include "apps/orvantis/demo/DemoMessageBoxes.h"

#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "platform/window/MessageBox.h"

DemoMessageBoxes::DemoMessageBoxes(DemoPictures& pictures, DemoReport& report)
    : m_pictures(pictures)
    , m_report(report) {}

void DemoMessageBoxes::Expect(std::string textBeginning, int answer, std::string pictureName) {
    m_expected.push_back({std::move(textBeginning), answer, std::move(pictureName)});
}

void DemoMessageBoxes::FailPending() {
    for (const Expected& expected : m_expected)
        m_report.Check(false, "message box \"" + expected.textBeginning + "...\" was shown");
    m_expected.clear();
}

int DemoMessageBoxes::Show(HWND, const std::string& text, const std::string& caption, UINT flags) {
    m_report.Note("message box \"" + text + "\"");
    const bool asksChoice = (flags & MB_TYPEMASK) != MB_OK;
    // A plain OK box gets IDOK, a Yes/No box gets IDNO because it has no Cancel button, and the
    // other types get IDCANCEL.
    const int safest = asksChoice ? ((flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL) : IDOK;
    if (m_expected.empty()) {
        m_report.Check(false, "no message box was expected, \"" + text + "\" was shown");
        return safest;
    }
    const Expected expected = m_expected.front();
    // Taken off before the text is compared, so a box with the wrong text uses up its expectation
    // and the next box meets the following one.
    m_expected.pop_front();
    if (!m_report.Check(text.rfind(expected.textBeginning, 0) == 0,
                        "message box says \"" + expected.textBeginning + "...\""))
        return safest;
    m_report.Check(m_pictures.TakeMessageBox(text, caption, flags, expected.pictureName),
                   "picture " + expected.pictureName + " written");
    m_report.Note("answered " + std::to_string(expected.answer));
    return expected.answer;
}
