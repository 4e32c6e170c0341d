/*
 * Moves values between a dialog's controls and variables in both directions and checks the texts,
 * the refusals and the message boxes. TRUE saves from the controls into variables, FALSE shows
 * variables in the controls. Most tests hand Exchange a small function that calls the DDX and DDV
 * routines under test; others go through UpdateData and the dialog's own members. A refused value
 * ends the exchange with one message box, so the order of the calls decides which variables have
 * been changed by then.
 */
#include "platform/dialogs/DataExchange.h"

#include "DialogTestHelpers.h"
#include "EveryControlDialogTest.h"
#include "data/dialog_ids.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataValidation.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    const char* message; // nullptr: accepted
};

class DataExchangeTest : public EveryControlDialogTest {
protected:
    // Runs one exchange over the dialog's controls.
    BOOL Exchange(BOOL save, const std::function<void(CDataExchange*)>& exchange) {
        // The result is FALSE when a routine inside the exchange refused a value; the tests rely
        // on it to tell acceptance from refusal.
        return CDataExchange::Run(dialog, save, exchange);
    }

    // Each text in the control is saved into a Value member, or refused with its message box.
    template <typename Value, std::size_t Count> void ExpectParses(int id, const ParseCase (&cases)[Count]) {
        for (const ParseCase& parse : cases) {
            SCOPED_TRACE(parse.text);
            // Cleared for each text, so that the count of 1 below belongs to this case alone.
            session.MessageBoxes().Clear();
            dialog.SetDlgItemText(id, parse.text);
            Value value = 0;
            const BOOL taken =
                Exchange(TRUE, [&](CDataExchange* exchange) { DDX_Text(exchange, id, value); });
            EXPECT_EQ(taken, parse.message == nullptr);
            if (parse.message != nullptr) {
                // Stops here if no box was shown, because Last is dereferenced next.
                ASSERT_EQ(session.MessageBoxes().Count(), 1u);
                EXPECT_EQ(session.MessageBoxes().Last()->text, parse.message);
            }
        }
    }
};

TEST_F(DataExchangeTest, InitialisationMovesTheMembersIntoTheControls) {
    EXPECT_EQ(ItemText(dialog, IDC_COUNT), "4");
    EXPECT_EQ(ItemText(dialog, IDC_VOLUME), "2.5");
    EXPECT_EQ(ItemText(dialog, IDC_NAME), "Column");
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_A2), BST_CHECKED);
    EXPECT_EQ(ItemText(dialog, IDC_PORT), "COM2");
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_SPEED, CB_GETCURSEL), 0);
}

TEST_F(DataExchangeTest, AValueOutOfRangeShowsOneMessageFocusesTheControlAndKeepsLaterMembers) {
    dialog.SetDlgItemText(IDC_COUNT, "7");
    // 75 lies above the limit of 50, while the other entries are good, so just this one can cause
    // the refusal.
    dialog.SetDlgItemText(IDC_VOLUME, "75");
    dialog.SetDlgItemText(IDC_NAME, "Changed");
    dialog.CheckDlgButton(IDC_HEATER, BST_CHECKED);

    EXPECT_FALSE(dialog.UpdateData(TRUE));

    ASSERT_EQ(session.MessageBoxes().Count(), 1u);
    const MessageBoxRecord& box = *session.MessageBoxes().Last();
    EXPECT_EQ(box.text, "Please enter a number between 0.01 and 50.");
    EXPECT_EQ(box.Icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(box.Buttons(), MB_OK);
    EXPECT_EQ(GetFocus(), dialog.GetDlgItem(IDC_VOLUME)->m_hWnd);
    // Start values that differ from the expected 0 and 2, so a selection query that wrote nothing
    // would be noticed.
    DWORD start = 1, end = 0;
    dialog.SendDlgItemMessage(IDC_VOLUME, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                              reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The whole text "75" is selected, ready to be typed over.
    EXPECT_EQ(end, 2u);

    // The exchange runs in order. The count was already stored, the volume is stored by DDX before
    // its range check refuses it, and the name and heater are never reached.
    EXPECT_EQ(dialog.m_count, 7) << "read before the failure";
    EXPECT_FLOAT_EQ(dialog.m_volume, 75.0f) << "read, then refused";
    EXPECT_EQ(dialog.m_name, "Column") << "after the failure";
    EXPECT_EQ(dialog.m_heater, 0) << "after the failure";
}

TEST_F(DataExchangeTest, TheIntegerRangeMessageNamesBothBounds) {
    // One above the upper bound of 31.
    dialog.SetDlgItemText(IDC_COUNT, "32");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(session.MessageBoxes().Count(), 1u);
    EXPECT_EQ(session.MessageBoxes().Last()->text, "Please enter an integer between 1 and 31.");
    EXPECT_EQ(GetFocus(), dialog.GetDlgItem(IDC_COUNT)->m_hWnd);
}

TEST_F(DataExchangeTest, GoodValuesAreAllTaken) {
    // Spaces around the number are accepted, and both 31 and 0.01 are themselves bounds, so the
    // ranges include their ends.
    dialog.SetDlgItemText(IDC_COUNT, " 31 ");
    dialog.SetDlgItemText(IDC_VOLUME, "0.01");
    dialog.SetDlgItemText(IDC_NAME, "Pump");
    ClickItem(dialog, IDC_HEATER);
    ClickItem(dialog, IDC_A3);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_count, 31);
    EXPECT_FLOAT_EQ(dialog.m_volume, 0.01f);
    EXPECT_EQ(dialog.m_name, "Pump");
    EXPECT_EQ(dialog.m_heater, 1);
    // A3 is the third button of its group, counted from 0.
    EXPECT_EQ(dialog.m_solvent, 2);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(DataExchangeTest, TextsThatAreNoIntegerAreRefusedWithTheirMessage) {
    // The whole text has to be an integer: "1.5" and "12x" begin with one and are still refused.
    // The last case is all digits but too large for an int.
    const ParseCase cases[] = {
        {"12", nullptr},
        {"-3", nullptr},
        {"+5", nullptr},
        {"abc", "Please enter an integer."},
        {"", "Please enter an integer."},
        {"1.5", "Please enter an integer."},
        {"12x", "Please enter an integer."},
        {"99999999999", "Please enter an integer."},
    };
    ExpectParses<int>(IDC_COUNT, cases);
}

TEST_F(DataExchangeTest, TextsThatAreNoNumberAreRefusedWithTheirMessage) {
    // Text such as "inf" and "0x10", which strtod would read, is refused. "1e99" is well formed
    // but exceeds the largest float, about 3.4e38, so it counts as no number for this type.
    const ParseCase cases[] = {
        {"2.5", nullptr},
        {"-.5", nullptr},
        {"1e3", nullptr},
        {"abc", "Please enter a number."},
        {"", "Please enter a number."},
        {"1,5", "Please enter a number."},
        {"inf", "Please enter a number."},
        {"0x10", "Please enter a number."},
        {"1e99", "Please enter a number."},
    };
    ExpectParses<float>(IDC_VOLUME, cases);
}

TEST_F(DataExchangeTest, ANegativeTextForAnUnsignedMemberIsRefused) {
    dialog.SetDlgItemText(IDC_COUNT, "-1");
    // Starts at 3 to show that a refused text leaves the variable alone, instead of wrapping -1
    // round to a huge unsigned value.
    UINT value = 3;
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* exchange) { DDX_Text(exchange, IDC_COUNT, value); }));
    EXPECT_EQ(session.MessageBoxes().Last()->text, "Please enter a positive integer.");
    EXPECT_EQ(value, 3u);
}

// The same value as shown from a float, with up to 6 significant digits, and from a double, with
// up to 15.
struct RealCase {
    double value;
    const char* asFloat;
    const char* asDouble;
};

TEST_F(DataExchangeTest, RealsAreShownInTheGeneralFormWithTheirSignificantDigits) {
    // 1234567 has seven digits, so the float form rounds to 1.23457e+06 while the double form
    // shows it whole. Trailing zeros are dropped, and 0.00001 is small enough to switch both forms
    // to an exponent.
    const RealCase cases[] = {
        {2.5, "2.5", "2.5"},
        {0.01, "0.01", "0.01"},
        {100, "100", "100"},
        {-3.25, "-3.25", "-3.25"},
        {1.0 / 3.0, "0.333333", "0.333333333333333"},
        {1234567.0, "1.23457e+06", "1234567"},
        {0.00001, "1e-05", "1e-05"},
    };
    for (const RealCase& real : cases) {
        SCOPED_TRACE(real.value);
        float single = static_cast<float>(real.value);
        double twice = real.value;
        Exchange(FALSE, [&](CDataExchange* exchange) {
            DDX_Text(exchange, IDC_VOLUME, single);
            // The name field merely serves as a second edit control to hold the double's text.
            DDX_Text(exchange, IDC_NAME, twice);
        });
        EXPECT_EQ(ItemText(dialog, IDC_VOLUME), real.asFloat);
        EXPECT_EQ(ItemText(dialog, IDC_NAME), real.asDouble);
    }
}

TEST_F(DataExchangeTest, RangeChecksAreLeftOutTowardsTheControls) {
    // 99 is beyond the limit of 31, yet it is shown without a message: the range check acts just
    // when saving.
    dialog.m_count = 99;
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(ItemText(dialog, IDC_COUNT), "99");
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(DataExchangeTest, RealRangeMessagesShowTheBoundsAsTheExchangeShowsThem) {
    dialog.SetDlgItemText(IDC_VOLUME, "0");
    double value = 0;
    EXPECT_FALSE(Exchange(TRUE, [&](CDataExchange* exchange) {
        DDX_Text(exchange, IDC_VOLUME, value);
        // 0 is below the lower bound. The message must print one third with the 15 digits a double
        // is shown with, and not cut it shorter.
        DDV_MinMaxDouble(exchange, value, 0.1, 1.0 / 3.0);
    }));
    EXPECT_EQ(session.MessageBoxes().Last()->text,
              "Please enter a number between 0.1 and 0.333333333333333.");
}

TEST_F(DataExchangeTest, RadioGroupGivesTheMarkedIndexOrMinusOne) {
    int solvent = 0;
    const auto exchangeSolvent = [&](CDataExchange* exchange) { DDX_Radio(exchange, IDC_A1, solvent); };
    // Initialisation marked A2, so the group has to be emptied before the case without a mark can
    // be tested.
    for (int id : {IDC_A1, IDC_A2, IDC_A3})
        dialog.CheckDlgButton(id, BST_UNCHECKED);
    // An unmarked group is a valid answer: the exchange succeeds and gives -1.
    ASSERT_TRUE(Exchange(TRUE, exchangeSolvent));
    EXPECT_EQ(solvent, -1);

    dialog.CheckDlgButton(IDC_A3, BST_CHECKED);
    ASSERT_TRUE(Exchange(TRUE, exchangeSolvent));
    EXPECT_EQ(solvent, 2);

    // Index 0 stands for A1. Showing it must also clear A3, which was marked a moment ago.
    solvent = 0;
    ASSERT_TRUE(Exchange(FALSE, exchangeSolvent));
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_A1), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_A3), BST_UNCHECKED);
}

TEST(DataExchangeRadioGroupTest, TheGroupEndsAtTheNextControlThatStartsAGroup) {
    TestSession session;
    CEveryControlDialog page;
    ASSERT_TRUE(page.Create(IDD_EVERY_CONTROL));
    CDialog panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL, &page));
    panel.CheckDlgButton(IDC_NO_CHANGE, BST_CHECKED);
    // Starts at 5 so that the -1 below must have been written by the exchange. The marked button
    // comes after the group of IDC_ON, so it does not count.
    int choice = 5;
    ASSERT_TRUE(CDataExchange::Run(panel, TRUE,
                                   [&](CDataExchange* exchange) { DDX_Radio(exchange, IDC_ON, choice); }));
    EXPECT_EQ(choice, -1) << "the button after the label is outside the group";

    // Showing -1 clears the buttons of the group, and the mark outside it must survive.
    choice = -1;
    ASSERT_TRUE(CDataExchange::Run(panel, FALSE,
                                   [&](CDataExchange* exchange) { DDX_Radio(exchange, IDC_ON, choice); }));
    EXPECT_EQ(panel.IsDlgButtonChecked(IDC_NO_CHANGE), BST_CHECKED) << "left alone";
}

// exact picks DDX_CBStringExact over DDX_CBString. A selection of -1 means no item matched and the
// text went into the edit field.
struct ComboCase {
    const char* value;
    bool exact;
    int selection;
    const char* shown;
};

TEST_F(DataExchangeTest, ComboTextsSelectTheirItemOrFillTheEditField) {
    // Matching ignores case, so "com3" selects item 2. The plain form takes the first item that
    // begins with the text, so "COM" gives COM1; the exact form finds no item for it. "COM12"
    // begins no item and is shown as typed text.
    const ComboCase cases[] = {
        {"com3", false, 2, "COM3"}, {"COM", false, 0, "COM1"}, {"COM12", false, -1, "COM12"},
        {"com4", true, 3, "COM4"},  {"COM", true, -1, "COM"},
    };
    for (const ComboCase& combo : cases) {
        SCOPED_TRACE(combo.value);
        // Removes the selection of the case before, which could otherwise pass for a match.
        dialog.SendDlgItemMessage(IDC_PORT, CB_SETCURSEL, static_cast<WPARAM>(-1));
        CString value = combo.value;
        Exchange(FALSE, [&](CDataExchange* exchange) {
            if (combo.exact)
                DDX_CBStringExact(exchange, IDC_PORT, value);
            else
                DDX_CBString(exchange, IDC_PORT, value);
        });
        EXPECT_EQ(dialog.SendDlgItemMessage(IDC_PORT, CB_GETCURSEL), combo.selection);
        EXPECT_EQ(ItemText(dialog, IDC_PORT), combo.shown);
        CString back;
        Exchange(TRUE, [&](CDataExchange* exchange) { DDX_CBString(exchange, IDC_PORT, back); });
        // Reading back gives the text as shown, so "com3" returns in the list's spelling, "COM3".
        EXPECT_EQ(back, combo.shown);
    }
}

TEST_F(DataExchangeTest, ADropListGivesItsSelectedItemOrNothing) {
    CString speed;
    // Starts at an index the test never expects, so the exchange must have written the result.
    int index = 7;
    const auto exchangeSpeed = [&](CDataExchange* exchange) {
        DDX_CBString(exchange, IDC_SPEED, speed);
        DDX_CBIndex(exchange, IDC_SPEED, index);
    };
    dialog.SendDlgItemMessage(IDC_SPEED, CB_SETCURSEL, 1);
    ASSERT_TRUE(Exchange(TRUE, exchangeSpeed));
    EXPECT_EQ(speed, "Medium");
    EXPECT_EQ(index, 1);
    dialog.SendDlgItemMessage(IDC_SPEED, CB_SETCURSEL, static_cast<WPARAM>(-1));
    // Having nothing selected is no failure: the exchange succeeds with an empty text and -1.
    ASSERT_TRUE(Exchange(TRUE, exchangeSpeed));
    EXPECT_EQ(speed, "");
    EXPECT_EQ(index, -1);
}

TEST_F(DataExchangeTest, ControlBindsTheWrapperOnce) {
    ASSERT_NE(dialog.m_lamp.m_hWnd, nullptr) << "bound by the first exchange";
    const HWND lamp = dialog.m_lamp.m_hWnd;
    // The control is already bound, so a second exchange must keep the same window and the same
    // wrapper and not bind again.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.m_lamp.m_hWnd, lamp);
    EXPECT_EQ(CWnd::FromHandle(lamp), &dialog.m_lamp);
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheEditAndRefusesLongerTexts) {
    CString name = "Pump";
    const auto exchangeName = [&](CDataExchange* exchange) {
        DDX_Text(exchange, IDC_NAME, name);
        // Has two effects: towards the control it sets the edit's limit, and when saving it checks
        // the length.
        DDV_MaxChars(exchange, name, 6);
    };
    ASSERT_TRUE(Exchange(FALSE, exchangeName));
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_NAME, EM_GETLIMITTEXT), 6);
    // The limit restrains typing but not text set by code, so the 7 characters of "Columns" get in
    // and the check on saving has to refuse them.
    dialog.SetDlgItemText(IDC_NAME, "Columns");
    EXPECT_FALSE(Exchange(TRUE, exchangeName));
    EXPECT_EQ(session.MessageBoxes().Last()->text, "Please enter no more than 6 characters.");
}

TEST(DataExchangeWithoutWindowTest, UpdateDataWithoutAWindowFails) {
    TestSession session;
    CEveryControlDialog dialog;
    // The dialog object exists but Create was never called, so there are no controls to exchange
    // with in either direction.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_FALSE(dialog.UpdateData(FALSE));
}

TEST_F(DataExchangeTest, DialogItemHelpersReadAndWriteTheControls) {
    // The value travels as an unsigned number but is written as signed by default, so the control
    // shows "-12". Reading it back needs the cast to int for the same reason.
    dialog.SetDlgItemInt(IDC_COUNT, static_cast<UINT>(-12));
    EXPECT_EQ(ItemText(dialog, IDC_COUNT), "-12");
    BOOL translated = FALSE;
    EXPECT_EQ(static_cast<int>(dialog.GetDlgItemInt(IDC_COUNT, &translated)), -12);
    EXPECT_TRUE(translated);
    dialog.SetDlgItemText(IDC_COUNT, "x");
    // 0 is also a legal number, so translated is what tells a failed reading from a real zero.
    EXPECT_EQ(dialog.GetDlgItemInt(IDC_COUNT, &translated), 0u);
    EXPECT_FALSE(translated);

    // Takes the first and last id of the range and then the one to mark. A2, marked at
    // initialisation, must be cleared along with the rest.
    dialog.CheckRadioButton(IDC_A1, IDC_A3, IDC_A1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_A1), BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_A2), BST_UNCHECKED);
}

} // namespace
