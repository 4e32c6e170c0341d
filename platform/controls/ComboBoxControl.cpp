#include "platform/controls/ComboBoxControl.h"

#include "platform/gdi/DialogUnits.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

const MessageTable& ComboBoxControl::GetThisMessageMap() {
    // Handlers such as OnAddString that this class does not declare come from the
    // StringListControl base. A double click shares the handler of a single press, because the
    // second press of a quick pair arrives as WM_LBUTTONDBLCLK and should act like the first.
    static const MessageTable table{
        &CComboBox::GetThisMessageMap(),
        {
            On<WM_CREATE>(&ComboBoxControl::OnCreate),
            On<WM_GETDLGCODE>(&ComboBoxControl::OnGetDlgCode),
            OnMessage(CB_ADDSTRING, &ComboBoxControl::OnAddString),
            OnMessage(CB_INSERTSTRING, &ComboBoxControl::OnInsertString),
            OnMessage(CB_DELETESTRING, &ComboBoxControl::OnDeleteString),
            OnMessage(CB_RESETCONTENT, &ComboBoxControl::OnResetContent),
            OnMessage(CB_GETCOUNT, &ComboBoxControl::OnGetCount),
            OnMessage(CB_GETCURSEL, &ComboBoxControl::OnGetCurSel),
            OnMessage(CB_SETCURSEL, &ComboBoxControl::OnSetCurSel),
            OnMessage(CB_GETLBTEXT, &ComboBoxControl::OnGetItemText),
            OnMessage(CB_GETLBTEXTLEN, &ComboBoxControl::OnGetItemTextLength),
            OnMessage(CB_FINDSTRING, &ComboBoxControl::OnFindString),
            OnMessage(CB_FINDSTRINGEXACT, &ComboBoxControl::OnFindStringExact),
            OnMessage(CB_SELECTSTRING, &ComboBoxControl::OnSelectString),
            OnMessage(CB_GETITEMDATA, &ComboBoxControl::OnGetItemData),
            OnMessage(CB_SETITEMDATA, &ComboBoxControl::OnSetItemData),
            OnMessage(CB_SHOWDROPDOWN, &ComboBoxControl::OnShowDropDown),
            OnMessage(CB_GETDROPPEDSTATE, &ComboBoxControl::OnGetDroppedState),
            OnMessage(CB_GETDROPPEDCONTROLRECT, &ComboBoxControl::OnGetDroppedControlRect),
            OnMessage(CB_LIMITTEXT, &ComboBoxControl::OnLimitText),
            OnMessage(CB_GETEDITSEL, &ComboBoxControl::OnGetEditSel),
            OnMessage(CB_SETEDITSEL, &ComboBoxControl::OnSetEditSel),
            OnMessage(WM_SETTEXT, &ComboBoxControl::OnSetText),
            On<WM_LBUTTONDOWN>(&ComboBoxControl::OnLButtonDown),
            On<WM_LBUTTONDBLCLK>(&ComboBoxControl::OnLButtonDown),
            On<WM_CHAR>(&ComboBoxControl::OnChar),
            On<WM_KEYDOWN>(&ComboBoxControl::OnKeyDown),
            On<WM_SETFOCUS>(&ComboBoxControl::OnSetFocus),
            On<WM_KILLFOCUS>(&ComboBoxControl::OnKillFocus),
        }};
    return table;
}

CRect ComboBoxControl::DroppedRect() const {
    CRect rect;
    GetWindowRect(&rect);
    // m_droppedHeight includes the closed field, so the window's height is taken off: made 121
    // high and now 21, the list gets 100. The max keeps the rectangle empty, not inverted, when
    // the combo was made no higher than its field.
    return CRect(rect.left, rect.bottom, rect.right,
                 rect.bottom + std::max(0, m_droppedHeight - rect.Height()));
}

void ComboBoxControl::OpenList() {
    if (m_dropped)
        return;
    // The parent is told while the list still counts as closed, which gives it the chance to fill
    // the items before observers hear of the opening.
    NotifyParent(CBN_DROPDOWN);
    m_dropped = true;
    NotifyObservers(ControlAspect::DropDown);
}

void ComboBoxControl::CloseList(bool accepted) {
    if (!m_dropped)
        return;
    NotifyParent(accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
    m_dropped = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    NotifyObservers(ControlAspect::DropDown);
    NotifyParent(CBN_CLOSEUP);
}

void ComboBoxControl::ChooseItem(int index) {
    if (!m_items.IsValid(index))
        return;
    // OpenList does nothing if the list is already open. From a closed list the parent sees
    // CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP; choosing the item already selected
    // leaves out CBN_SELCHANGE.
    OpenList();
    SelectByPerson(index);
    CloseList(true);
}

int ComboBoxControl::OnCreate(LPCREATESTRUCT create) {
    // Without an edit field the text can only be that of a selected item, and nothing is selected
    // yet, so the creation text is ignored.
    if (HasEditField())
        m_field.SetText(create->lpszName != nullptr ? create->lpszName : "");
    else
        SetOwnText("");
    // The height it was made with is the open list's; the window itself is the closed field.
    m_droppedHeight = create->cy;
    // A combo made 200 high shrinks to 21 here, while the 200 stays in m_droppedHeight. One made
    // 21 high or less keeps its size.
    if (create->cy > kFieldHeight)
        SetWindowPos(nullptr, 0, 0, create->cx, kFieldHeight, SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

UINT ComboBoxControl::OnGetDlgCode() {
    // Arrows and characters are claimed so that a dialog does not use them to move between its
    // controls.
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (HasEditField())
        code |= DLGC_HASSETSEL;
    // With the list open, Enter and Escape must reach OnKeyDown to close it instead of pressing
    // the dialog's default or cancel button.
    if (m_dropped)
        code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT ComboBoxControl::OnGetCurSel(WPARAM, LPARAM) {
    return m_selection;
}

LRESULT ComboBoxControl::OnSetCurSel(WPARAM index, LPARAM) {
    const int wanted = IndexOf(index);
    // An index outside the items, -1 included, clears the selection. The answer is then CB_ERR
    // even though the clearing worked.
    Select(m_items.IsValid(wanted) ? wanted : -1);
    return m_items.IsValid(wanted) ? wanted : CB_ERR;
}

LRESULT ComboBoxControl::OnSelectString(WPARAM start, LPARAM text) {
    const int found = m_items.FindPrefix(IndexOf(start), TextOf(text));
    // A miss leaves the current selection and text untouched.
    if (found < 0)
        return CB_ERR;
    Select(found);
    return found;
}

LRESULT ComboBoxControl::OnShowDropDown(WPARAM show, LPARAM) {
    if (show != 0)
        OpenList();
    else
        CloseList(false);
    return TRUE;
}

LRESULT ComboBoxControl::OnGetDroppedState(WPARAM, LPARAM) {
    return m_dropped ? TRUE : FALSE;
}

LRESULT ComboBoxControl::OnGetDroppedControlRect(WPARAM, LPARAM rect) {
    if (rect == 0)
        return CB_ERR;
    *reinterpret_cast<RECT*>(rect) = DroppedRect();
    return CB_OKAY;
}

LRESULT ComboBoxControl::OnLimitText(WPARAM limit, LPARAM) {
    if (!HasEditField())
        return CB_ERR;
    // The limit is capped while still a WPARAM, because a very large value could turn negative
    // when narrowed to int.
    m_field.SetLimit(static_cast<int>(std::min<WPARAM>(limit, EditBuffer::kNoLimit)));
    return TRUE;
}

LRESULT ComboBoxControl::OnGetEditSel(WPARAM start, LPARAM end) {
    if (!HasEditField())
        return CB_ERR;
    // Either pointer may be null. The packed result holds 16 bits for each end, so positions above
    // 65535 come back whole only through the pointers.
    if (start != 0)
        *reinterpret_cast<DWORD*>(start) = static_cast<DWORD>(m_field.SelectionStart());
    if (end != 0)
        *reinterpret_cast<DWORD*>(end) = static_cast<DWORD>(m_field.SelectionEnd());
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(m_field.SelectionStart()), static_cast<WORD>(m_field.SelectionEnd())));
}

LRESULT ComboBoxControl::OnSetEditSel(WPARAM, LPARAM range) {
    if (!HasEditField())
        return CB_ERR;
    // The halves are read as signed so that 0xFFFF means -1: the range 0xFFFF0000 gives start 0
    // and end -1, the same pair Select passes to mark the whole text.
    const auto start = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(range)));
    const auto end = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(range)));
    if (m_field.SetSelection(start, end))
        NotifyObservers(ControlAspect::EditSelection);
    return TRUE;
}

LRESULT ComboBoxControl::OnSetText(WPARAM, LPARAM text) {
    const std::string wanted = TextOf(text);
    // An edit field takes free text and leaves m_selection alone. A drop-down list can show only
    // its items, so the text must match one exactly or nothing changes.
    if (HasEditField()) {
        ShowFieldText(wanted);
        return TRUE;
    }
    const int found = m_items.FindExact(-1, wanted);
    if (found < 0)
        return CB_ERR;
    Select(found);
    return TRUE;
}

void ComboBoxControl::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    CRect client;
    GetClientRect(&client);
    if (HasEditField() && point.x < client.right - kButtonWidth) {
        if (m_field.PlaceCaret((point.x + DialogUnits::baseUnitX / 2) / DialogUnits::baseUnitX))
            NotifyObservers(ControlAspect::EditSelection);
        return;
    }
    if (m_dropped) {
        CloseList(false);
        return;
    }
    OpenList();
    // The open list holds the mouse, as the classic one does: the release of this press, wherever
    // it happens, comes back here.
    SetCapture();
}

void ComboBoxControl::OnChar(UINT ch, UINT, UINT) {
    const char typed = static_cast<char>(ch);
    if (HasEditField()) {
        EditField(m_field.Char(typed, false));
        return;
    }
    // Control characters such as Enter and Escape select nothing. The unsigned cast keeps
    // characters above 127 from comparing as negative and being dropped.
    if (static_cast<unsigned char>(typed) < ' ')
        return;
    const int found = m_items.FindPrefix(m_selection, std::string(1, typed));
    if (found >= 0)
        SelectByPerson(found);
}

void ComboBoxControl::OnKeyDown(UINT key, UINT, UINT) {
    // This is -1 for an empty list, which the arrow, Home and End cases test before selecting.
    const int last = m_items.Count() - 1;
    switch (key) {
    case VK_F4:
        if (m_dropped)
            CloseList(true);
        else
            OpenList();
        return;
    case VK_UP:
        // With nothing selected, either arrow picks item 0. At the ends the index is clamped: with
        // three items, Down on 2 gives min(2, 3) = 2, which SelectByPerson ignores.
        if (last >= 0)
            SelectByPerson(m_selection < 0 ? 0 : std::max(0, m_selection - 1));
        return;
    case VK_DOWN:
        if (last >= 0)
            SelectByPerson(m_selection < 0 ? 0 : std::min(last, m_selection + 1));
        return;
    case VK_RETURN:
        // CloseList returns at once when the list is closed, so Enter and Escape then have no
        // effect here.
        CloseList(true);
        return;
    case VK_ESCAPE:
        CloseList(false);
        return;
    default:
        break;
    }
    // Home and End move within the text when there is an edit field, and pick the first or last
    // item when there is none.
    if (HasEditField()) {
        EditField(m_field.Key(key, (::GetKeyState(VK_SHIFT) & 0x8000) != 0, false));
    } else if (last >= 0 && (key == VK_HOME || key == VK_END)) {
        SelectByPerson(key == VK_HOME ? 0 : last);
    }
}

void ComboBoxControl::OnSetFocus(CWnd*) {
    NotifyParent(CBN_SETFOCUS);
}

void ComboBoxControl::OnKillFocus(CWnd*) {
    // The list is dismissed first, so the parent receives CBN_SELENDCANCEL and CBN_CLOSEUP before
    // CBN_KILLFOCUS.
    CloseList(false);
    NotifyParent(CBN_KILLFOCUS);
}

void ComboBoxControl::Select(int index) {
    const bool changed = index != m_selection;
    m_selection = index;
    // The text is written even when the index is unchanged, because typing may have altered the
    // field since the item was selected.
    ShowFieldText(index >= 0 ? m_items.At(index).text : std::string());
    if (HasEditField())
        m_field.SetSelection(0, -1);
    if (changed)
        NotifyObservers(ControlAspect::Selection);
}

void ComboBoxControl::SelectByPerson(int index) {
    if (index == m_selection)
        return;
    // Selection and text are already new when CBN_SELCHANGE goes out, so a parent handler that
    // queries the combo reads the chosen item.
    Select(index);
    NotifyParent(CBN_SELCHANGE);
}

void ComboBoxControl::ShowFieldText(const std::string& text) {
    // The buffer and the window text are separate copies and must be set together.
    m_field.SetText(text);
    SetOwnText(text);
}

void ComboBoxControl::EditField(const EditBuffer::Change& change) {
    if (change.selection)
        NotifyObservers(ControlAspect::EditSelection);
    if (!change.text)
        return;
    // The edit has already changed the buffer, so only the window text has to catch up. Both
    // notifications follow it, so the parent reads the new text.
    SetOwnText(m_field.Text());
    NotifyParent(CBN_EDITUPDATE);
    NotifyParent(CBN_EDITCHANGE);
}

void ComboBoxControl::ItemInserted(int index) {
    // An item at or below the insertion point moves down one: with 2 selected, inserting at 2
    // makes it 3, inserting at 3 leaves it. A selection of -1 stays below any valid index.
    if (m_selection >= index)
        ++m_selection;
}

void ComboBoxControl::ItemRemoved(int index) {
    if (index == m_selection) {
        m_selection = -1;
        // Text in an edit field stands on its own and survives the removal of its item; a
        // drop-down list must not go on showing an item that is gone.
        if (!HasEditField())
            ShowFieldText("");
        NotifyObservers(ControlAspect::Selection);
    } else if (index < m_selection) {
        // The selected item moved up: with 3 selected, removing 1 makes it 2.
        --m_selection;
    }
}

void ComboBoxControl::ItemsReset() {
    // Emptying the list also clears the text of an edit field, unlike the removal of a single
    // item.
    Select(-1);
}
