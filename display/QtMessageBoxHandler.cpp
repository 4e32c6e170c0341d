/*
 * Runs a message box and translates both ways between MB_ flags and Qt. ButtonsOf gives a table of
 * Qt buttons with their ID codes; Show takes the button set and the default from it, then searches
 * it for the clicked button to find the answer.
 */
#include "display/QtMessageBoxHandler.h"

#include "display/PlatformColours.h"
#include "platform/window/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

namespace {

using Answer = std::pair<QMessageBox::StandardButton, int>;

// The order matters, because the default button is chosen by its index here. Types not listed get
// a single OK.
std::vector<Answer> ButtonsOf(UINT flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::size_t DefaultIndexOf(UINT flags) {
    // The default button sits in bits 8 to 11: MB_DEFBUTTON2 is 0x100, which gives index 1.
    return static_cast<std::size_t>((flags & MB_DEFMASK) >> 8);
}

} // namespace

QtMessageBoxHandler::QtMessageBoxHandler(std::function<QWidget*(HWND)> widgetOf)
    : m_widgetOf(std::move(widgetOf)) {}

int QtMessageBoxHandler::Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    m_widgetOf ? m_widgetOf(owner) : nullptr);
    const std::vector<Answer> answers = ButtonsOf(flags);
    QMessageBox::StandardButtons buttons;
    for (const Answer& answer : answers)
        buttons |= answer.first;
    box.setStandardButtons(buttons);
    const std::size_t defaultIndex = DefaultIndexOf(flags);
    // An index past the end falls back to the first button: MB_DEFBUTTON3 with Yes and No gives 2,
    // so Yes becomes the default.
    box.setDefaultButton(answers[defaultIndex < answers.size() ? defaultIndex : 0].first);
    box.exec();
    // With no clicked button this is NoButton, which matches no table entry, so the loop below
    // falls through.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    for (const Answer& answer : answers) {
        if (answer.first == chosen)
            return answer.second;
    }
    // Closed without a button: the answer a box gives when dismissed.
    return MessageBoxButtons::SafestAnswer(flags);
}
