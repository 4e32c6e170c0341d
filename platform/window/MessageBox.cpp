/*
 * Works out which buttons a message box has from its flags and forwards the display to the
 * session's prompts. ButtonsOf is the one source of button sets, so the default, fallback and
 * membership answers agree with each other. The AfxMessageBox forms add an owner window and the
 * application's title before forwarding.
 */
#include "platform/window/MessageBox.h"

#include "platform/base/CString.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

#include <vector>

namespace {

// The buttons of each MB_ type, in the order they are shown.
std::vector<int> ButtonsOf(UINT flags) {
    // The mask drops icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24, which
    // leaves 4, MB_YESNO. Types not listed get a single IDOK.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

// The window a person is working in: the top-level window of the focus (a dialog, say), else the
// application's main window.
HWND SafeOwner() {
    if (const CWnd* focus = CWnd::FromHandle(CWindowSession::Current().Input().GetFocus()))
        if (const CWnd* top = focus->GetTopLevelParent())
            return top->GetSafeHwnd();
    const CWnd* main = CWnd::MainWindow();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

} // namespace

int MessageBoxButtons::DefaultAnswer(UINT flags) {
    const std::vector<int> buttons = ButtonsOf(flags);
    // MB_DEFBUTTON2 is 0x100, giving index 1, so with MB_YESNO the answer is IDNO. With MB_OK that
    // index is past the end and the first button is used instead.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MessageBoxButtons::SafestAnswer(UINT flags) {
    // The order is the preference: MB_YESNOCANCEL gives IDCANCEL, MB_YESNO gives IDNO and
    // MB_ABORTRETRYIGNORE gives IDIGNORE. A box with only IDOK falls through to its first button.
    for (int safe : {IDCANCEL, IDNO, IDIGNORE}) {
        if (Offers(flags, safe))
            return safe;
    }
    return ButtonsOf(flags).front();
}

bool MessageBoxButtons::NeedsChoice(UINT flags) {
    return ButtonsOf(flags).size() > 1;
}

bool MessageBoxButtons::Offers(UINT flags, int answer) {
    for (int button : ButtonsOf(flags)) {
        if (button == answer)
            return true;
    }
    return false;
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT flags) {
    return CWindowSession::Current().Prompts().ShowMessageBox(owner, text != nullptr ? text : "",
                                                              caption != nullptr ? caption : "Error", flags);
}

// The help id is accepted but ignored.
int AfxMessageBox(LPCTSTR text, UINT flags, UINT) {
    return AfxMessageBoxOver(SafeOwner(), text, flags);
}

int AfxMessageBoxOver(HWND owner, LPCTSTR text, UINT flags) {
    CWindowSession& session = CWindowSession::Current();
    const std::string& title = session.Prompts().ApplicationTitle();
    return session.Prompts().ShowMessageBox(owner, text != nullptr ? text : "",
                                            title.empty() ? "Error" : title, flags);
}

int AfxMessageBox(UINT stringId, UINT flags, UINT helpId) {
    CString text;
    if (!text.LoadString(stringId))
        return 0;
    return AfxMessageBox(text, flags, helpId);
}
