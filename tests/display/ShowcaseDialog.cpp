/*
 * Maps the lamp's drawing and the name field's edits to handlers through a message table, and
 * notes the speed list's notifications in OnCommand before the base class gets the command.
 * Setting the lamp colour stores it and invalidates the lamp; the new colour is painted when
 * WM_DRAWITEM brings OnDrawItem.
 */
#include "ShowcaseDialog.h"

#include "data/display_ids.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"

const MessageTable& ShowcaseDialog::GetThisMessageMap() {
    static const MessageTable table{&CDialog::GetThisMessageMap(),
                                    {
                                        On<WM_DRAWITEM>(&ShowcaseDialog::OnDrawItem),
                                        OnControl(EN_CHANGE, IDC_NAME, &ShowcaseDialog::OnNameChange),
                                    }};
    return table;
}

ShowcaseDialog::ShowcaseDialog()
    : CDialog(IDD_SHOWCASE) {}

void ShowcaseDialog::SetLampColour(COLORREF colour) {
    m_lampColour = colour;
    ::InvalidateRect(Item(IDC_LAMP), nullptr, TRUE);
}

HWND ShowcaseDialog::Item(int id) const {
    const CWnd* item = GetDlgItem(id);
    return item != nullptr ? item->GetSafeHwnd() : nullptr;
}

BOOL ShowcaseDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* table = static_cast<CListCtrl*>(GetDlgItem(IDC_TABLE));
    table->InsertColumn(0, "Time", LVCFMT_LEFT, 60);
    table->InsertColumn(1, "Flow", LVCFMT_RIGHT, 50);
    // InsertItem makes the row and fills column 0, so it has to come before SetItemText fills
    // column 1: row 0 reads 0.00 and 1.000.
    table->InsertItem(0, "0.00");
    table->SetItemText(0, 1, "1.000");
    table->InsertItem(1, "5.00");
    table->SetItemText(1, 1, "2.000");
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS));
    tabs->InsertItem(0, "Pump");
    tabs->InsertItem(1, "Valve");
    return TRUE;
}

void ShowcaseDialog::OnCancel() {
    DestroyWindow();
}

BOOL ShowcaseDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam);
    // The low word of wParam is the control's id and the high word its notification code; codes
    // are kept in arrival order, repeats included.
    if (LOWORD(wParam) == IDC_SPEED && code != CBN_SETFOCUS && code != CBN_KILLFOCUS)
        m_speedNotifications.push_back(code);
    return CDialog::OnCommand(wParam, lParam);
}

void ShowcaseDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) {
    if (id != IDC_LAMP)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    dc->FillSolidRect(&drawItem->rcItem, m_lampColour);
}

void ShowcaseDialog::OnNameChange() {
    ++m_nameChanges;
}
