/*
 * Checks modal dialogs without a person at the keyboard. A test registers a script with
 * ExpectModal and then calls DoModal; the session runs the script on the open dialog while DoModal
 * is still on the stack. The script must therefore be registered first, and its checks run before
 * those written after DoModal. The last tests run a whole session inside a helper function, so
 * that the failure it reports can be caught and compared.
 */
#include "DialogTestHelpers.h"
#include "EveryControlDialog.h"
#include "data/dialog_ids.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class ModalDialogTest : public ::testing::Test {
protected:
    TestSession session;
};

TEST_F(ModalDialogTest, AScriptTypesAndClicksOkAndTheCallerReadsTheResult) {
    session.ExpectModal<CEveryControlDialog>([](CEveryControlDialog& dialog) {
        TypeInto(dialog, IDC_COUNT, "12");
        TypeInto(dialog, IDC_NAME, "Pump");
        ClickItem(dialog, IDOK);
    });
    CEveryControlDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_count, 12);
    EXPECT_EQ(dialog.m_name, "Pump");
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window goes when the modal loop ends";
}

TEST_F(ModalDialogTest, OkThatFailsValidationKeepsTheDialogOpen) {
    session.ExpectModal<CEveryControlDialog>([this](CEveryControlDialog& dialog) {
        TypeInto(dialog, IDC_COUNT, "40");
        // The box is expected before the click because validation shows it while ClickItem is
        // still running.
        session.ExpectMessageBox("Please enter an integer between 1 and 31.", MB_OK | MB_ICONEXCLAMATION,
                                 IDOK);
        ClickItem(dialog, IDOK);
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(GetFocus(), dialog.GetDlgItem(IDC_COUNT)->m_hWnd);

        // The text goes to whatever has the focus and must replace the rejected 40; added to it,
        // the digits would leave the range 1 to 31 again.
        WindowInput::TypeText("31");
        ClickItem(dialog, IDOK);
    });
    CEveryControlDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_count, 31);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"OnOK", "OnOK"}));
}

TEST_F(ModalDialogTest, CancelLeavesTheMembersAsTheyWere) {
    session.ExpectModal<CEveryControlDialog>([](CEveryControlDialog& dialog) {
        TypeInto(dialog, IDC_COUNT, "12");
        ClickItem(dialog, IDCANCEL);
    });
    CEveryControlDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The typed 12 never leaves the edit control, so the member keeps the 4 it had before.
    EXPECT_EQ(dialog.m_count, 4);
}

TEST_F(ModalDialogTest, TheOwnerIsDisabledWhileTheDialogRuns) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    session.ExpectModal([&owner](CWnd& dialog) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        dialog.SendMessage(WM_COMMAND, IDOK);
    });
    CEveryControlDialog dialog(&owner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

class EndsAtOnce : public CDialog {
public:
    EndsAtOnce()
        : CDialog(IDD_TAB_ORDER) {}
    BOOL OnInitDialog() override {
        // Ending here means the modal loop is never entered, which is why the count of modal runs
        // stays 0.
        EndDialog(IDABORT);
        return TRUE;
    }
};

TEST_F(ModalDialogTest, ADialogEndedDuringInitialisationNeedsNoScript) {
    EndsAtOnce dialog;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(session.ModalLoop().ModalCount(), 0);
}

void ShowADialogNobodyAnswers() {
    TestSession session;
    CEveryControlDialog dialog;
    // EXPECT_NONFATAL_FAILURE wants exactly one failure, so DoModal must still return IDCANCEL
    // here; another result would add a second one.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(UnansweredModalDialogTest, FailsTheTestAtOnceInsteadOfWaiting) {
    EXPECT_NONFATAL_FAILURE(ShowADialogNobodyAnswers(), "no script answers it");
}

void LeaveADialogOpen() {
    TestSession session;
    session.ExpectModal([](CWnd&) {});
    CEveryControlDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(UnansweredModalDialogTest, ADialogStillOpenAfterItsScriptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(LeaveADialogOpen(), "still open after its script");
}

} // namespace
