#pragma once
// What a person does to a dialog in the tests.

#include "platform/dialogs/CDialog.h"
#include "platform/window/WindowInput.h"

#include <string_view>

// Focuses the control (selecting an edit's text, as tabbing into it does) and types over it.
inline void TypeInto(CDialog& dialog, int id, std::string_view text) {
    dialog.GotoDlgCtrl(dialog.GetDlgItem(id));
    WindowInput::TypeText(text);
}

inline void ClickItem(const CDialog& dialog, int id) {
    WindowInput::Click(dialog.GetDlgItem(id)->m_hWnd);
}

inline CString ItemText(const CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}
