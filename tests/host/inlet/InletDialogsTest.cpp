/*
 * Checks the inlet dialogs' number exchange and the pump chooser. The exchange tests build a form
 * of three edit fields in memory and run DDX and DDV calls on it in a chosen direction, comparing
 * field text, variables and focus. The chooser tests open the real dialog modally and operate it
 * from a callback. Message boxes and modal dialogs must be announced to the session before the
 * action that opens them, since they are answered from there.
 */
#include "host/inlet/CSelectPumpDlg.h"
#include "host/inlet/InletDataExchange.h"
#include "host/inlet/InletDialogIds.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/resources/WindowStyles.h"
#include "platform/testing/TestSession.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "tests/support/DecimalCommaLocale.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int IDC_FLOW = 3001;
constexpr int IDC_PERCENT_B = 3002;
constexpr int IDC_PERCENT_C = 3003;

// Only the id and the vertical position vary, so the fields stand in one column.
ControlTemplate EditTemplate(UINT id, int y) {
    ControlTemplate edit;
    edit.kind = ControlKind::Edit;
    edit.className = "Edit";
    edit.id = id;
    edit.rect = {4, y, 60, 12};
    edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
    return edit;
}

DialogTemplate ThreeEdits() {
    DialogTemplate form;
    form.rect = {0, 0, 100, 60};
    form.style = WS_POPUP | WS_VISIBLE;
    form.controls = {EditTemplate(IDC_FLOW, 4), EditTemplate(IDC_PERCENT_B, 20),
                     EditTemplate(IDC_PERCENT_C, 36)};
    return form;
}

class InletDataExchangeTest : public ::testing::Test {
protected:
    // The form is created without a dialog resource, and the assertion stops a test whose form
    // could not be made.
    void SetUp() override { ASSERT_TRUE(form.CreateIndirect(ThreeEdits())); }

    // TRUE reads the fields into the variables and FALSE writes the variables to the fields. The
    // result is FALSE when a DDX or DDV call in the callback rejects a value.
    BOOL Exchange(BOOL save, const std::function<void(CDataExchange*)>& exchange) {
        return CDataExchange::Run(form, save, exchange);
    }
    std::string TextOf(int id) const {
        CString text;
        form.GetDlgItemText(id, text);
        return text.GetStdString();
    }
    void Type(int id, const char* text) { form.SetDlgItemText(id, text); }
    HWND Item(int id) const { return form.GetDlgItem(id)->m_hWnd; }

    // Declared before the form so that the form's window is gone before the session ends.
    TestSession session;
    CDialog form;
};

TEST_F(InletDataExchangeTest, ARealIsShownWithItsDecimalsAndReadBack) {
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    // The decimals round the shown text only: 0.125 with one decimal gives "0.1". A negative count
    // acts like zero, so 7.25 with -1 gives "7".
    const Case cases[] = {
        {5.0, 3, "5.000"},  {999.99, 2, "999.99"}, {0.125, 1, "0.1"},
        {-2.5, 2, "-2.50"}, {40.0, 0, "40"},       {7.25, -1, "7"},
    };
    for (const Case& c : cases) {
        double value = c.value;
        ASSERT_TRUE(
            Exchange(FALSE, [&](CDataExchange* dx) { DDX_EditFloat(dx, IDC_FLOW, value, c.decimals); }));
        EXPECT_EQ(TextOf(IDC_FLOW), c.shown);
    }

    // Spaces around the number are accepted. The two decimals passed below do not round the input,
    // so 12.345 is not cut to two places.
    Type(IDC_FLOW, " 12.345 ");
    float flow = 0.0f;
    ASSERT_TRUE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_EditFloat(dx, IDC_FLOW, flow, 2); }));
    EXPECT_FLOAT_EQ(flow, 12.345f) << "what the user typed is kept as typed";
}

TEST_F(InletDataExchangeTest, RealsKeepTheirPointUnderALocaleWithADecimalComma) {
    // Active until the end of the test, so formatting, parsing and the bounds in the message all
    // run under the decimal comma.
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.IsActive()) << DecimalCommaLocale::name << " is missing: run scripts/install-deps.sh";
    float flow = 2.5f;
    ASSERT_TRUE(Exchange(FALSE, [&](CDataExchange* dx) { DDX_EditFloat(dx, IDC_FLOW, flow, 2); }));
    EXPECT_EQ(TextOf(IDC_FLOW), "2.50");

    Type(IDC_FLOW, "1000.5");
    session.ExpectMessageBox("Please enter a number between 0.00 and 999.99.", IDOK);
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* dx) {
        DDX_EditFloat(dx, IDC_FLOW, flow, 2);
        DDV_MinMaxFloat(dx, flow, 0.0f, 999.99f, 2, 2);
    }));

    // The comma is refused even under this locale, so the same text means the same thing wherever
    // the program runs.
    Type(IDC_FLOW, "2,5");
    session.ExpectMessageBox("Please enter a number.", IDOK);
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_EditFloat(dx, IDC_FLOW, flow, 2); }));
}

TEST_F(InletDataExchangeTest, ATextThatIsNoNumberFailsAndFocusesTheField) {
    session.ExpectMessageBox("Please enter a number.", IDOK);
    Type(IDC_PERCENT_B, "12,5x");
    float percent = 3.0f;
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* dx) { DDX_EditFloat(dx, IDC_PERCENT_B, percent, 2); }));
    // A failed parse must not store the 12 that precedes the comma.
    EXPECT_FLOAT_EQ(percent, 3.0f);
    EXPECT_EQ(::GetFocus(), Item(IDC_PERCENT_B));
}

TEST_F(InletDataExchangeTest, AValueOutOfRangeNamesBothBoundsWithTheirPrecisions) {
    struct Case {
        const char* typed;
        float minimum;
        float maximum;
        int precision1;
        int precision2;
        const char* message; // nullptr: accepted
    };
    // The first precision formats the minimum and the second the maximum, as in "0.00 and 100.0".
    // Both bounds are inclusive: 999.99 and 0.01 are accepted where they are the limits.
    const Case cases[] = {
        {"1000", 0.0f, 999.99f, 2, 2, "Please enter a number between 0.00 and 999.99."},
        {"3", 4.0f, 40.0f, 1, 1, "Please enter a number between 4.0 and 40.0."},
        {"100.5", 0.0f, 100.0f, 2, 1, "Please enter a number between 0.00 and 100.0."},
        {"0.001", 0.01f, 50.0f, 2, 2, "Please enter a number between 0.01 and 50.00."},
        {"999.99", 0.0f, 999.99f, 2, 2, nullptr},
        {"0.01", 0.01f, 50.0f, 2, 2, nullptr},
    };
    for (const Case& c : cases) {
        if (c.message != nullptr)
            session.ExpectMessageBox(c.message, IDOK);
        Type(IDC_FLOW, c.typed);
        float value = 0.0f;
        const BOOL accepted = Exchange(TRUE, [&](CDataExchange* dx) {
            DDX_EditFloat(dx, IDC_FLOW, value, c.precision1);
            DDV_MinMaxFloat(dx, value, c.minimum, c.maximum, c.precision1, c.precision2);
        });
        EXPECT_EQ(accepted, c.message == nullptr ? TRUE : FALSE) << c.typed;
    }
    // The last two cases are accepted and do not move the focus, so it is still where the rejected
    // ones put it.
    EXPECT_EQ(::GetFocus(), Item(IDC_FLOW));
}

TEST_F(InletDataExchangeTest, RangesAreNotCheckedTowardsTheControls) {
    // Breaks both the range, 500 against 40, and the total, 500 against 100. No message box is
    // expected, because the checks apply only when reading from the fields.
    float value = 500.0f;
    EXPECT_TRUE(Exchange(FALSE, [&](CDataExchange* dx) {
        DDX_EditFloat(dx, IDC_FLOW, value, 1);
        DDV_MinMaxFloat(dx, value, 0.0f, 40.0f, 1, 1);
        DDV_TotalVal(dx, &value, 1, 100.0f, "too much");
    }));
    EXPECT_EQ(TextOf(IDC_FLOW), "500.0");
}

TEST_F(InletDataExchangeTest, ATotalAboveTheMaximumShowsTheMessageAndFocusesTheLastField) {
    const char* const message = "Total solvent percentages exceed 100%.";
    struct Case {
        const char* b;
        const char* c;
        bool accepted;
    };
    // 12.34 and 87.66 have no exact binary form, yet their total must pass as 100. 60 and 40.01
    // make 100.01, which is already too much.
    const Case cases[] = {
        {"60", "40", true}, {"12.34", "87.66", true}, {"60", "40.01", false}, {"0", "0", true}};
    for (const Case& row : cases) {
        if (!row.accepted)
            session.ExpectMessageBox(message, IDOK);
        Type(IDC_PERCENT_B, row.b);
        Type(IDC_PERCENT_C, row.c);
        float percents[2] = {};
        const BOOL accepted = Exchange(TRUE, [&](CDataExchange* dx) {
            // The order matters: the total is checked after both fields are read, and a failure
            // puts the focus on the field exchanged last, here percent C.
            DDX_EditFloat(dx, IDC_PERCENT_B, percents[0], 2);
            DDX_EditFloat(dx, IDC_PERCENT_C, percents[1], 2);
            DDV_TotalVal(dx, percents, 2, 100.0f, message);
        });
        EXPECT_EQ(accepted != FALSE, row.accepted) << row.b << " + " << row.c;
    }
    EXPECT_EQ(::GetFocus(), Item(IDC_PERCENT_C));
}

class SelectPumpTest : public ::testing::Test {
protected:
    TestSession session;
};

TEST_F(SelectPumpTest, OkGivesTheChosenPump) {
    CSelectPumpDlg chooser(nullptr, WM_INLETKERNEL_GRADIENTRUN);
    // The callback is registered first because DoModal does not return until the dialog closes;
    // the callback makes the choice and closes it.
    session.ExpectModal<CSelectPumpDlg>([](CSelectPumpDlg& dialog) {
        const HWND list = dialog.GetDlgItem(IDC_SELECT_PUMP_LIST)->m_hWnd;
        EXPECT_EQ(::SendMessage(list, CB_GETCOUNT), 3);
        EXPECT_EQ(::SendMessage(list, CB_GETCURSEL), 0) << "the first pump is chosen when it opens";
        // The third of three entries, so the selection read after the dialog closes is index 2.
        EXPECT_TRUE(ControlInput::ChooseComboItem(list, "Auxiliary Pump C"));
        ControlInput::Click(dialog.GetDlgItem(IDOK)->m_hWnd);
    });
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetSelection(), 2);
    // The request given to the constructor comes back unchanged; the conversion turns the message
    // object into its number for the comparison.
    EXPECT_EQ(chooser.GetRequest(), UINT(WM_INLETKERNEL_GRADIENTRUN));
}

TEST_F(SelectPumpTest, CancelKeepsTheSelectionItHad) {
    CSelectPumpDlg chooser;
    session.ExpectModal<CSelectPumpDlg>([](CSelectPumpDlg& dialog) {
        // Moves the list to index 1 before cancelling, so the 0 checked below shows that the
        // change was discarded and not that nothing was chosen.
        ControlInput::ChooseComboItem(dialog.GetDlgItem(IDC_SELECT_PUMP_LIST)->m_hWnd, 1);
        ControlInput::Click(dialog.GetDlgItem(IDCANCEL)->m_hWnd);
    });
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(chooser.GetSelection(), 0);
}

} // namespace
