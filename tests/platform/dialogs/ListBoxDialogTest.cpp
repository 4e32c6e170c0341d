/*
 * Tests a list box inside a dialog, from its creation by the template to the notifications a
 * person's clicks cause. CSolventsDialog maps the list's notifications to handlers that write the
 * picked items to a label and a line to m_log. The tests click rows through ControlInput and
 * compare both the log and the label.
 */
#include "data/dialog_ids.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/CDialog.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/support/WindowClassName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Shows the picked solvents in a label, as a dialog of an existing module would.
class CSolventsDialog : public CDialog {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CDialog::GetThisMessageMap(),
            {
                OnControl(LBN_SELCHANGE, IDC_SOLVENT_LIST, &CSolventsDialog::OnSolventsChanged),
                OnControl(LBN_DBLCLK, IDC_SOLVENT_LIST, &CSolventsDialog::OnSolventOpened),
            }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CSolventsDialog()
        : CDialog(IDD_SOLVENTS) {}

    std::vector<std::string> m_log;

private:
    // Needs a created dialog, as the looked-up control is dereferenced directly; a control of
    // another class makes the cast throw std::bad_cast.
    CListBox& List() { return dynamic_cast<CListBox&>(*GetDlgItem(IDC_SOLVENT_LIST)); }
    void OnSolventsChanged() {
        // Collects the items in list order, not in the order they were clicked.
        std::string picked;
        for (int i = 0; i < List().GetCount(); ++i) {
            // GetSel gives a positive number for a selected row, 0 for an unselected one and -1 on
            // error, so the last two are skipped alike.
            if (List().GetSel(i) <= 0)
                continue;
            CString text;
            List().GetText(i, text);
            // The separator is added only once something is there: "Acetonitrile" first, then
            // "Acetonitrile, Toluene".
            picked += (picked.empty() ? "" : ", ") + text.GetStdString();
        }
        SetDlgItemText(IDC_PICKED, picked.c_str());
        m_log.push_back("changed " + picked);
    }
    // In an extended-selection list GetCurSel gives the row with the focus rectangle, which is the
    // one just double-clicked.
    void OnSolventOpened() { m_log.push_back("opened " + std::to_string(List().GetCurSel())); }
};

class ListBoxDialogTest : public ::testing::Test {
protected:
    TestSession session;
};

TEST_F(ListBoxDialogTest, TheListBoxStatementMakesAListBoxWithItsItems) {
    CSolventsDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_SOLVENTS));
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Solvents");
    const HWND list = dialog.GetDlgItem(IDC_SOLVENT_LIST)->m_hWnd;
    EXPECT_EQ(WindowClassName(list), "ListBox");
    const DWORD style = static_cast<DWORD>(::GetWindowLong(list, GWL_STYLE));
    // LBS_NOTIFY matters most here: without it the list box sends its parent neither LBN_SELCHANGE
    // nor LBN_DBLCLK.
    EXPECT_EQ(style & (LBS_NOTIFY | LBS_EXTENDEDSEL | WS_BORDER), LBS_NOTIFY | LBS_EXTENDEDSEL | WS_BORDER);
    EXPECT_EQ(::SendMessage(list, LB_GETCOUNT, 0, 0), 6);
}

TEST_F(ListBoxDialogTest, APersonsSelectionReachesTheDialog) {
    CSolventsDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_SOLVENTS));
    dialog.ShowWindow(SW_SHOW);
    const HWND list = dialog.GetDlgItem(IDC_SOLVENT_LIST)->m_hWnd;
    // Rows count from 0. A plain click on row 1 selects Acetonitrile alone, and Control adds row
    // 5, Toluene. The double click on row 2 first replaces both with Methanol, giving one
    // "changed" line, and then reports "opened 2".
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 1));
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 5, ControlInput::Held::Control));
    ASSERT_TRUE(ControlInput::DoubleClickListBoxRow(list, 2));
    EXPECT_THAT(dialog.m_log, ::testing::ElementsAre("changed Acetonitrile", "changed Acetonitrile, Toluene",
                                                     "changed Methanol", "opened 2"));
    CString picked;
    dialog.GetDlgItemText(IDC_PICKED, picked);
    EXPECT_EQ(picked, "Methanol");
}

} // namespace
