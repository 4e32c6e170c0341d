/*
 * Turns typed calls into EM_ messages to an edit window, which itself holds the text, selection,
 * limit and modified flag, so nothing is cached here.
 */
#include "platform/controls/CEdit.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"

const CRuntimeClass CEdit::runtimeClass = RuntimeClassFor<CEdit, CWnd>("CEdit");

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    ControlClasses::Register();
    return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL) {
    // The end goes as a plain signed LPARAM, not packed into a word, so -1 arrives intact.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0;
    DWORD last = 0;
    // The control writes both positions through these pointers at full 32-bit width; the zeros
    // above stand if it writes nothing.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

// Packs the start into the low word and the end into the high word, so 2 to 5 reads 0x00050002;
// positions beyond 16 bits need the other overload.
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

void CEdit::LimitText(int maxCharacters) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxCharacters));
}

UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}

BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}

void CEdit::SetModify(BOOL modified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified));
}
