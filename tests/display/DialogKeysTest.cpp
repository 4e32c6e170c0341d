// A dialog's keys as a person presses them on its widgets: Tab and Shift+Tab move through the tab
// stops in order, Enter presses the default button, Escape the cancel button.

#include "QtTestApplication.h"
#include "ShowcaseFixture.h"
#include "data/display_ids.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DialogKeysTest : public ShowcaseFixture {
protected:
    // The control that has the focus, in the platform and on the screen alike.
    int Focused() const {
        presentation->Synchronize();
        const HWND focus = ::GetFocus();
        EXPECT_EQ(QApplication::focusWidget(), presentation->WidgetOf(focus)) << "the focus is drawn there";
        return focus != nullptr ? ::GetDlgCtrlID(focus) : 0;
    }
    void PressOnFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        KeyOn(*presentation->WidgetOf(::GetFocus()), key, modifiers);
        presentation->Synchronize();
    }
};

TEST_F(DialogKeysTest, TabAndShiftTabFollowTheTabStopsInTheirOrder) {
    ClickOn(*WidgetOf(IDC_NAME), QPoint(4, 4));
    ASSERT_EQ(Focused(), IDC_NAME);
    const int forwards[] = {IDC_HEATER, IDC_FIRST};
    for (const int next : forwards) {
        PressOnFocused(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next);
    }
    PressOnFocused(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), IDC_HEATER);
    PressOnFocused(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), IDC_NAME);
}

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    ClickOn(*WidgetOf(IDC_NAME), QPoint(4, 4));
    PressOnFocused(Qt::Key_Return);
    EXPECT_FALSE(dialog.IsWindowVisible()) << "OK ends the dialog";
    EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << "not cancelled";

    dialog.ShowWindow(SW_SHOW);
    ClickOn(*WidgetOf(IDC_NAME), QPoint(4, 4));
    PressOnFocused(Qt::Key_Escape);
    EXPECT_FALSE(::IsWindow(dialog.GetSafeHwnd())) << "Cancel closes it";
}

} // namespace
