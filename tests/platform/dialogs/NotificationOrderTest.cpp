/*
 * Drives one control at a time and compares the dialog's whole log afterwards. Because each log
 * entry holds the control's state as read during the notification, one comparison checks the
 * number of notifications, their order and that the state had already changed.
 */
#include "DialogTestHelpers.h"
#include "EveryControlDialogTest.h"
#include "data/dialog_ids.h"
#include "platform/controls/ControlInput.h"
#include "platform/testing/TestSession.h"

#include <gtest/gtest.h>

namespace {

// The dialog with every kind of control, driven as a person would: each notification reaches the
// dialog in the order the controls give them, after the control's own state changed.
using NotificationOrderTest = EveryControlDialogTest;

TEST_F(NotificationOrderTest, AClickOnAnAutoRadioButtonMarksItUnmarksTheOthersThenNotifies) {
    ClickItem(dialog, IDC_A3);
    ClickItem(dialog, IDC_A1);
    // The three digits stand for A1, A2 and A3 in that order: after the click on A3 only the last
    // is set, and the click on A1 gives 100, with A3 already cleared.
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"clicked " + std::to_string(IDC_A3) + " marks 001",
                                                      "clicked " + std::to_string(IDC_A1) + " marks 100"}));
}

TEST_F(NotificationOrderTest, AClickOnACheckBoxTogglesItThenNotifies) {
    ClickItem(dialog, IDC_HEATER);
    ClickItem(dialog, IDC_HEATER);
    EXPECT_EQ(dialog.m_log,
              (std::vector<std::string>{"heater clicked, checked", "heater clicked, unchecked"}));
}

TEST_F(NotificationOrderTest, TypingIntoAnEditNotifiesEveryChange) {
    TypeInto(dialog, IDC_NAME, "Pu");
    // One entry for each typed character, not one for the finished text.
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"name \"P\"", "name \"Pu\""}));
}

TEST_F(NotificationOrderTest, ChoosingADropListItemSelectsItThenNotifies) {
    ASSERT_TRUE(ControlInput::ChooseComboItem(dialog.GetDlgItem(IDC_SPEED)->m_hWnd, "Fast"));
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"speed 2"}));
}

TEST_F(NotificationOrderTest, APushButtonClickIsACommandAndAnEmbeddedClickAnEvent) {
    ClickItem(dialog, IDC_APPLY);
    ClickItem(dialog, IDC_LAMP);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"apply", "lamp clicked"}));
}

} // namespace
