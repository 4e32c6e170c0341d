// A drop-down list as a person works it with the mouse and keys: the list stays open after a click
// on the field, a click or a drag onto an item chooses it, a click elsewhere or Escape closes it.

#include "QtTestApplication.h"
#include "ShowcaseFixture.h"
#include "data/display_ids.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Declared ahead because a case holds a function on the fixture, while the fixture in turn takes
// its parameter type from the case.
class DropDownListTest;

struct DropDownCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    std::function<void(DropDownListTest&)> act;
    // Checked twice, against the platform list's dropped state and against the visibility of Qt's
    // popup window.
    bool dropped;
    int selection;
    std::vector<UINT> notifications;
};

// GoogleTest finds this by argument lookup and prints the case by name; otherwise it would dump
// the struct's bytes.
void PrintTo(const DropDownCase& row, std::ostream* out) {
    *out << row.name;
}

class DropDownListTest : public ShowcaseFixture, public ::testing::WithParamInterface<DropDownCase> {
public:
    // Row 0 is chosen before the gesture, so a selection of 0 afterwards means unchanged and 2
    // means a real choice. The expected notification lists leave no room for one from this
    // message.
    DropDownListTest() {
        ::SendMessage(dialog.Item(IDC_SPEED), CB_SETCURSEL, 0, 0);
        presentation->Synchronize();
    }

    QComboBox& Combo() const { return *WidgetAs<QComboBox>(IDC_SPEED); }
    // The viewport rather than the view, because visualRect(), which Item() uses, answers in
    // viewport coordinates.
    QWidget& List() const { return *Combo().view()->viewport(); }
    QPoint Field() const { return Combo().rect().center(); }
    QPoint Item(int row) const { return Combo().view()->visualRect(Combo().model()->index(row, 0)).center(); }

    void ClickField() { ClickOn(Combo(), Field()); }
    void ClickItem(int row) { ClickOn(List(), Item(row)); }
    // The button stays down from the field to the item. Passing over row 0 first gives the list a
    // move inside it before the pointer reaches the wanted row, and the release goes to the list,
    // not to the field.
    void DragFromFieldTo(int row) {
        PressOn(Combo(), Field());
        MoveOn(List(), Item(0));
        MoveOn(List(), Item(row));
        ReleaseOn(List(), Item(row));
    }
    void ClickOutside() { ClickOn(*WidgetOf(IDC_LABEL), QPoint(2, 2)); }
    // Sent to the popup's own window, which has a window handle only once the list has been shown,
    // so ClickField() has to come first.
    void PressEscape() { KeyOn(List(), Qt::Key_Escape); }
};

const std::vector<UINT> opened{CBN_DROPDOWN};
// Compared as whole vectors, so order and repeats count. A choice differs from a dismissal by
// CBN_SELCHANGE and by CBN_SELENDOK in place of CBN_SELENDCANCEL.
const std::vector<UINT> chosen{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
const std::vector<UINT> dismissed{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP};

TEST_P(DropDownListTest, LeavesThePlatformListAsThePersonMeantAndShowsIt) {
    const DropDownCase& row = GetParam();
    row.act(*this);
    presentation->Synchronize();
    // A key meant for the list must not reach the dialog (Escape would close it).
    ASSERT_TRUE(::IsWindow(dialog.GetSafeHwnd()));
    EXPECT_EQ(session.Session().Input().GetKeyState(VK_LBUTTON), 0)
        << "the platform still holds the button down";
    EXPECT_EQ(::SendMessage(dialog.Item(IDC_SPEED), CB_GETDROPPEDSTATE, 0, 0) != 0, row.dropped);
    EXPECT_EQ(::SendMessage(dialog.Item(IDC_SPEED), CB_GETCURSEL, 0, 0), row.selection);
    EXPECT_EQ(dialog.SpeedNotifications(), row.notifications);
    // The view's window is the popup, a top-level window apart from the dialog that holds the
    // combo box.
    EXPECT_EQ(Combo().view()->window()->isVisible(), row.dropped);
    EXPECT_EQ(Combo().currentIndex(), row.selection);
}

INSTANTIATE_TEST_SUITE_P(
    PersonsWays, DropDownListTest,
    ::testing::Values(DropDownCase{"ClickOnTheFieldOpensIt", [](DropDownListTest& t) { t.ClickField(); },
                                   true, 0, opened},
                      DropDownCase{"ClickOnAnItemChoosesIt",
                                   [](DropDownListTest& t) {
                                       t.ClickField();
                                       t.ClickItem(2);
                                   },
                                   false, 2, chosen},
                      DropDownCase{"DragFromTheFieldOntoAnItemChoosesIt",
                                   [](DropDownListTest& t) { t.DragFromFieldTo(2); }, false, 2, chosen},
                      DropDownCase{"ClickOutsideClosesItUnchanged",
                                   [](DropDownListTest& t) {
                                       t.ClickField();
                                       t.ClickOutside();
                                   },
                                   false, 0, dismissed},
                      DropDownCase{"EscapeClosesItUnchanged",
                                   [](DropDownListTest& t) {
                                       t.ClickField();
                                       t.PressEscape();
                                   },
                                   false, 0, dismissed},
                      DropDownCase{"ClickOnTheOpenFieldClosesItUnchanged",
                                   [](DropDownListTest& t) {
                                       t.ClickField();
                                       t.ClickField();
                                   },
                                   false, 0, dismissed}),
    [](const ::testing::TestParamInfo<DropDownCase>& info) { return info.param.name; });

} // namespace
