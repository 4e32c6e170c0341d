/*
 * Turns window messages into calls on m_buffer and reports the results. Edits come back as an
 * EditBuffer::Change and pass through Apply, which updates the window's own text and notifies the
 * parent; moves of the caret alone go to the observers through ShowSelectionChange. Mouse points
 * become text positions in PositionAt, and mouse capture marks a drag in progress. The buffer
 * holds the working text, and the window's own text is a copy that has to follow it.
 */
#include "platform/controls/EditControl.h"

#include "platform/controls/ControlMessages.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {
// The gap between the client edge and the text that EstimatedPositionAt assumes for left and right
// alignment.
constexpr int kMargin = 2;

// One locator is shared by all edits. It is empty until SetCharacterLocator installs one, so
// callers must test it before calling it.
EditControl::CharacterLocator& Locator() {
    static EditControl::CharacterLocator locator;
    return locator;
}
} // namespace

const MessageTable& EditControl::GetThisMessageMap() {
    static const MessageTable table{&CEdit::GetThisMessageMap(),
                                    {
                                        On<WM_CREATE>(&EditControl::OnCreate),
                                        On<WM_GETDLGCODE>(&EditControl::OnGetDlgCode),
                                        OnMessage(WM_SETTEXT, &EditControl::OnSetText),
                                        OnMessage(EM_GETSEL, &EditControl::OnGetSel),
                                        OnMessage(EM_SETSEL, &EditControl::OnSetSel),
                                        OnMessage(EM_LIMITTEXT, &EditControl::OnLimitText),
                                        OnMessage(EM_GETLIMITTEXT, &EditControl::OnGetLimitText),
                                        OnMessage(EM_SETREADONLY, &EditControl::OnSetReadOnly),
                                        OnMessage(EM_REPLACESEL, &EditControl::OnReplaceSel),
                                        OnMessage(EM_GETMODIFY, &EditControl::OnGetModify),
                                        OnMessage(EM_SETMODIFY, &EditControl::OnSetModify),
                                        On<WM_CHAR>(&EditControl::OnChar),
                                        On<WM_KEYDOWN>(&EditControl::OnKeyDown),
                                        On<WM_LBUTTONDOWN>(&EditControl::OnLButtonDown),
                                        On<WM_LBUTTONDBLCLK>(&EditControl::OnLButtonDblClk),
                                        On<WM_MOUSEMOVE>(&EditControl::OnMouseMove),
                                        On<WM_LBUTTONUP>(&EditControl::OnLButtonUp),
                                        On<WM_SETFOCUS>(&EditControl::OnSetFocus),
                                        On<WM_KILLFOCUS>(&EditControl::OnKillFocus),
                                    }};
    return table;
}

EditControl::CharacterLocator EditControl::SetCharacterLocator(CharacterLocator locator) {
    return std::exchange(Locator(), std::move(locator));
}

// The locator's answer is clamped because it may not match the buffer's present length. Without a
// locator, or when it gives no answer, the position is estimated.
int EditControl::PositionAt(CPoint point) const {
    const std::optional<int> located = Locator() ? Locator()(m_hWnd, point) : std::nullopt;
    return located ? std::clamp(*located, 0, m_buffer.Length()) : EstimatedPositionAt(point.x);
}

int EditControl::EstimatedPositionAt(int x) const {
    CRect client;
    GetClientRect(&client);
    const int textWidth = m_buffer.Length() * DialogUnits::baseUnitX;
    int left = kMargin;
    if (HasStyle(ES_RIGHT))
        left = client.Width() - kMargin - textWidth;
    else if (HasStyle(ES_CENTER))
        left = (client.Width() - textWidth) / 2;
    // Half a unit is added so that a click goes to the nearest gap between characters. With a unit
    // of 8 and left at 2, x 13 gives 15 / 8 = 1 and x 15 gives 17 / 8 = 2.
    const int position = (x - left + DialogUnits::baseUnitX / 2) / DialogUnits::baseUnitX;
    return std::clamp(position, 0, m_buffer.Length());
}

// Fills the buffer directly, without Apply, so the initial text sends no EN_UPDATE or EN_CHANGE.
int EditControl::OnCreate(LPCREATESTRUCT create) {
    m_buffer.SetText(create->lpszName != nullptr ? create->lpszName : "");
    return 0;
}

// Asks the dialog to leave arrows and characters to this control instead of using them for
// navigation, and tells it that EM_SETSEL is understood.
UINT EditControl::OnGetDlgCode() {
    return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
}

LRESULT EditControl::OnSetText(WPARAM, LPARAM text) {
    m_buffer.SetText(TextOf(text));
    m_modified = false;
    // Both flags are set without comparing texts, so setting the same text again still notifies.
    EditBuffer::Change change;
    change.text = true;
    change.selection = true;
    Apply(change, false);
    return TRUE;
}

// Either pointer may be null. The packed result holds 16 bits for each end, so a position of 70000
// comes back there as 4464; only the pointers give it whole.
LRESULT EditControl::OnGetSel(WPARAM start, LPARAM end) {
    if (start != 0)
        *reinterpret_cast<DWORD*>(start) = static_cast<DWORD>(m_buffer.SelectionStart());
    if (end != 0)
        *reinterpret_cast<DWORD*>(end) = static_cast<DWORD>(m_buffer.SelectionEnd());
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(m_buffer.SelectionStart()), static_cast<WORD>(m_buffer.SelectionEnd())));
}

LRESULT EditControl::OnSetSel(WPARAM start, LPARAM end) {
    // The cast through INT_PTR turns the unsigned start back into -1, which SetSelection takes as
    // a request to remove the selection.
    if (m_buffer.SetSelection(static_cast<int>(static_cast<INT_PTR>(start)), static_cast<int>(end)))
        NotifyObservers(ControlAspect::EditSelection);
    return 0;
}

LRESULT EditControl::OnLimitText(WPARAM limit, LPARAM) {
    // The minimum is taken before narrowing to int; a very large limit would otherwise turn
    // negative. Text already longer than the new limit stays as it is.
    m_buffer.SetLimit(static_cast<int>(std::min<WPARAM>(limit, EditBuffer::kNoLimit)));
    return 0;
}

LRESULT EditControl::OnGetLimitText(WPARAM, LPARAM) {
    return m_buffer.Limit();
}

LRESULT EditControl::OnSetReadOnly(WPARAM readOnly, LPARAM) {
    // The style is changed and observers are told only when the state really differs.
    if (IsReadOnly() != (readOnly != 0)) {
        ModifyStyle(readOnly != 0 ? 0 : ES_READONLY, readOnly != 0 ? ES_READONLY : 0);
        NotifyObservers(ControlAspect::ReadOnly);
    }
    return TRUE;
}

LRESULT EditControl::OnReplaceSel(WPARAM, LPARAM text) {
    Apply(m_buffer.ReplaceSelection(TextOf(text)), false);
    return 0;
}

LRESULT EditControl::OnGetModify(WPARAM, LPARAM) {
    return m_modified ? TRUE : FALSE;
}

LRESULT EditControl::OnSetModify(WPARAM modified, LPARAM) {
    m_modified = modified != 0;
    return 0;
}

void EditControl::OnChar(UINT ch, UINT, UINT) {
    const char typed = static_cast<char>(ch);
    if (!IsWindowEnabled() || !Accepts(typed))
        return;
    // Accepts has judged the character as typed; the case conversion comes after it. Read-only is
    // left to the buffer, which then returns an empty Change, so Apply does nothing.
    Apply(m_buffer.Char(Converted(typed), IsReadOnly()), true);
}

void EditControl::OnKeyDown(UINT key, UINT, UINT) {
    if (!IsWindowEnabled())
        return;
    if (key == 'A' && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        // Puts the anchor at 0 and the caret at the end. The control character that Ctrl+A also
        // produces in WM_CHAR is dropped by EditBuffer::Char.
        ShowSelectionChange(m_buffer.SetSelection(0, -1));
        return;
    }
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    Apply(m_buffer.Key(key, shift, IsReadOnly()), true);
}

// The pointer keeps selecting while the button is held, wherever it goes.
// With Shift held the click extends the selection from where it was anchored.
void EditControl::OnLButtonDown(UINT flags, CPoint point) {
    SetFocus();
    SetCapture();
    const int position = PositionAt(point);
    ShowSelectionChange((flags & MK_SHIFT) != 0 ? m_buffer.ExtendSelection(position)
                                                : m_buffer.PlaceCaret(position));
}

// The word stays selected until the button is up: no drag after a double-click.
void EditControl::OnLButtonDblClk(UINT, CPoint point) {
    SetFocus();
    EndDragSelection();
    ShowSelectionChange(m_buffer.SelectWordAt(PositionAt(point)));
}

void EditControl::OnMouseMove(UINT flags, CPoint point) {
    // The capture test tells a drag begun in this edit from a button pressed elsewhere and moved
    // over it. It also stops selection after a double-click, which has released the capture.
    if ((flags & MK_LBUTTON) != 0 && ::GetCapture() == m_hWnd)
        ShowSelectionChange(m_buffer.ExtendSelection(PositionAt(point)));
}

void EditControl::OnLButtonUp(UINT, CPoint) {
    EndDragSelection();
}

void EditControl::EndDragSelection() {
    // Another window may hold the capture by now, and it must not lose it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void EditControl::OnSetFocus(CWnd*) {
    NotifyParent(EN_SETFOCUS);
}

void EditControl::OnKillFocus(CWnd*) {
    NotifyParent(EN_KILLFOCUS);
}

// `byPerson` separates typing from changes made by messages: only typing sets m_modified or sends
// EN_MAXTEXT. EN_MAXTEXT comes before the text check because a character refused at the limit
// changes no text.
void EditControl::Apply(const EditBuffer::Change& change, bool byPerson) {
    if (change.full && byPerson)
        NotifyParent(EN_MAXTEXT);
    ShowSelectionChange(change.selection);
    if (!change.text)
        return;
    m_modified = m_modified || byPerson;
    // SetOwnText goes straight to the default handling. Sending WM_SETTEXT to this window would
    // run OnSetText, which resets the caret and m_modified and calls Apply again. The copy is
    // updated before the parent is notified, so a handler that reads the window text gets the new
    // one.
    SetOwnText(m_buffer.Text());
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

bool EditControl::Accepts(char ch) const {
    // Control characters pass even with ES_NUMBER, or backspace would not work in a digits-only
    // field. The casts to unsigned char are needed because the character functions are undefined
    // for negative values.
    const bool control = static_cast<unsigned char>(ch) < ' ';
    return control || !HasStyle(ES_NUMBER) || std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

char EditControl::Converted(char ch) const {
    if (HasStyle(ES_UPPERCASE))
        return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (HasStyle(ES_LOWERCASE))
        return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ch;
}

void EditControl::ShowSelectionChange(bool changed) {
    if (changed)
        NotifyObservers(ControlAspect::EditSelection);
}
