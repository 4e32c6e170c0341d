// The presentation shows the platform's windows and hands a person's input back to it.

#include "QtTestApplication.h"
#include "ShowcaseFixture.h"
#include "data/display_ids.h"
#include "display/QtPresentation.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/EditControl.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/resources/ResourceChain.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using PresentationTest = ShowcaseFixture;

TEST_F(PresentationTest, GivesEachStandardControlItsQtWidget) {
    EXPECT_NE(WidgetAs<QLineEdit>(IDC_NAME), nullptr);
    EXPECT_NE(WidgetAs<QCheckBox>(IDC_HEATER), nullptr);
    EXPECT_NE(WidgetAs<QRadioButton>(IDC_FIRST), nullptr);
    EXPECT_NE(WidgetAs<QComboBox>(IDC_SPEED), nullptr);
    ASSERT_NE(WidgetAs<QTreeWidget>(IDC_TABLE), nullptr);
    EXPECT_EQ(WidgetAs<QComboBox>(IDC_SPEED)->count(), 3);
    QTreeWidget& table = *WidgetAs<QTreeWidget>(IDC_TABLE);
    // Stops the test if rows are missing, because the lines below reach into the second row. Rows
    // and columns count from 0.
    ASSERT_EQ(table.topLevelItemCount(), 2);
    EXPECT_EQ(table.headerItem()->text(1).toStdString(), "Flow");
    EXPECT_EQ(table.topLevelItem(1)->text(1).toStdString(), "2.000");
    EXPECT_EQ(presentation->WidgetOf(dialog.GetSafeHwnd())->windowTitle().toStdString(), "Showcase");
    EXPECT_TRUE(presentation->WidgetOf(dialog.GetSafeHwnd())->isVisible());
}

// The fixed rectangle works the conversion by hand: 48 * 6 / 4 = 72, 4 * 13 / 8 = 6.5 which rounds
// to 7, 80 * 6 / 4 = 120, and 12 * 13 / 8 = 19.5 which rounds to 20. The loop then holds the
// template's rectangle, the platform window and the widget against one another.
TEST_F(PresentationTest, ControlsAppearAtThePlatformsPixelRectangles) {
    // "Name" at (48, 4, 80, 12): 6 / 4 and 13 / 8 pixels a unit, rounded.
    EXPECT_EQ(WidgetOf(IDC_NAME)->geometry(), QRect(72, 7, 120, 20));
    const DialogTemplate& showcase = *ResourceChain::FindDialog(IDD_SHOWCASE);
    for (int id : {IDC_NAME, IDC_HEATER, IDC_FIRST, IDC_LAMP, IDC_TABLE}) {
        SCOPED_TRACE(id);
        const TemplateRect& dlu = showcase.FindControl(static_cast<UINT>(id))->rect;
        const CRect expected = DialogBuilder::PixelRect(dlu);
        const CRect platform = session.Session().Windows().Find(dialog.Item(id))->rect;
        EXPECT_EQ(platform, expected);
        // Built from width and height because a CRect's right and bottom lie just outside it,
        // while a QRect's right() and bottom() lie inside.
        EXPECT_EQ(WidgetOf(id)->geometry(),
                  QRect(expected.left, expected.top, expected.Width(), expected.Height()));
    }
}

TEST_F(PresentationTest, WidgetsFollowThePlatformsStateChanges) {
    ::SendMessage(dialog.Item(IDC_HEATER), BM_SETCHECK, BST_CHECKED, 0);
    dialog.SetDlgItemText(IDC_NAME, "Pump A");
    dialog.GetDlgItem(IDC_SECOND)->EnableWindow(FALSE);
    ::SendMessage(dialog.Item(IDC_SPEED), CB_SETCURSEL, 2, 0);
    dialog.GetDlgItem(IDC_LABEL)->ShowWindow(SW_HIDE);
    // One call has to carry over all five changes made above: check mark, text, enabling,
    // selection and visibility.
    presentation->Synchronize();

    EXPECT_TRUE(WidgetAs<QCheckBox>(IDC_HEATER)->isChecked());
    EXPECT_EQ(WidgetAs<QLineEdit>(IDC_NAME)->text().toStdString(), "Pump A");
    EXPECT_FALSE(WidgetOf(IDC_SECOND)->isEnabled());
    EXPECT_EQ(WidgetAs<QComboBox>(IDC_SPEED)->currentIndex(), 2);
    EXPECT_FALSE(WidgetOf(IDC_LABEL)->isVisible());
}

// Two colours in turn, so that a lamp painted once and never repainted would fail on the second.
TEST_F(PresentationTest, OwnerDrawnLampShowsItsColour) {
    QWidget& lamp = *WidgetOf(IDC_LAMP);
    const QPoint centre(lamp.width() / 2, lamp.height() / 2);
    dialog.SetLampColour(RGB(0, 255, 0));
    presentation->Synchronize();
    EXPECT_EQ(PixelAt(lamp, centre), QColor(0, 255, 0));
    dialog.SetLampColour(RGB(128, 128, 128));
    presentation->Synchronize();
    EXPECT_EQ(PixelAt(lamp, centre), QColor(128, 128, 128));
}

TEST_F(PresentationTest, KeysTypedIntoALineEditChangeThePlatformEdit) {
    QLineEdit& name = *WidgetAs<QLineEdit>(IDC_NAME);
    QTest::keyClicks(&name, "Flow 2");
    EXPECT_EQ(std::string(ControlBehaviour<EditControl>(dialog.Item(IDC_NAME))->Buffer().Text()), "Flow 2");
    // One notification for each character of "Flow 2" makes 6, and the backspace makes 7. Writing
    // the text back to the widget must not add to the count.
    EXPECT_EQ(dialog.NameChanges(), 6);
    EXPECT_EQ(name.text().toStdString(), "Flow 2");
    QTest::keyClick(&name, Qt::Key_Backspace);
    EXPECT_EQ(name.text().toStdString(), "Flow ");
    EXPECT_EQ(dialog.NameChanges(), 7);
}

TEST_F(PresentationTest, ClickOnARadioButtonMarksThePlatformButtonAndItsGroup) {
    // The first button is marked beforehand so that the click on the second has something to clear
    // in the group.
    dialog.CheckRadioButton(IDC_FIRST, IDC_SECOND, IDC_FIRST);
    presentation->Synchronize();
    QRadioButton& first = *WidgetAs<QRadioButton>(IDC_FIRST);
    QRadioButton& second = *WidgetAs<QRadioButton>(IDC_SECOND);
    // Near the left edge, where the round indicator is. The middle of a wide widget could lie
    // beyond the label, where a radio button does not take clicks.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(5, second.height() / 2));
    EXPECT_TRUE(IsChecked(IDC_SECOND));
    EXPECT_FALSE(IsChecked(IDC_FIRST));
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
}

TEST_F(PresentationTest, ClicksOnListsAndTabsArriveAsTheirPlatformActs) {
    QTreeWidget& table = *WidgetAs<QTreeWidget>(IDC_TABLE);
    const QRect secondRow = table.visualItemRect(table.topLevelItem(1));
    // Clicked on the viewport, because visualItemRect() answers in its coordinates and not in
    // those of the whole tree.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, secondRow.center());
    // Starting from -1 makes the search include the first row. It answers the index of the first
    // selected row, or -1 for none.
    EXPECT_EQ(::SendMessage(dialog.Item(IDC_TABLE), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED),
              1);
    EXPECT_TRUE(table.topLevelItem(1)->isSelected());

    // findChild() looks only below the given widget, so the tab bar is expected inside the tab
    // control's widget.
    auto* bar = WidgetOf(IDC_TABS)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(::SendMessage(dialog.Item(IDC_TABS), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(bar->currentIndex(), 1);
}

TEST_F(PresentationTest, AListBoxShowsItsRowsAndSelectionAndTakesClicksAsRows) {
    // LBS_EXTENDEDSEL allows several rows at once and gives Shift+click its meaning. Without
    // LBS_SORT the rows keep the order they are added in, so "Methanol" is row 2.
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL, CRect(196, 164, 320, 210),
                            &dialog, 5001));
    for (const char* solvent : {"Water", "Acetonitrile", "Methanol", "Hexane", "Toluene"})
        list.AddString(solvent);
    list.SetSel(1);
    // The list was made after the fixture's own windows, so its widget is looked up only after
    // this.
    presentation->Synchronize();
    QListWidget* shown = qobject_cast<QListWidget*>(presentation->WidgetOf(list));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->count(), 5);
    EXPECT_EQ(shown->item(2)->text().toStdString(), "Methanol");
    EXPECT_TRUE(shown->item(1)->isSelected());

    // The plain click drops row 1, selects row 2 and makes it the anchor. Shift+click on row 0
    // then selects 0 to 2, which is three rows, and leaves row 3 out.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(shown->item(2)).center());
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      shown->visualItemRect(shown->item(0)).center());
    presentation->Synchronize();
    EXPECT_EQ(list.GetSelCount(), 3);
    EXPECT_EQ(list.GetSel(3), 0);
    EXPECT_TRUE(shown->item(0)->isSelected());
    EXPECT_FALSE(shown->item(3)->isSelected());

    list.SetTopIndex(2);
    presentation->Synchronize();
    // A point just inside the top left corner lies on the first visible row, which must be the new
    // top index.
    EXPECT_EQ(shown->indexAt(QPoint(2, 2)).row(), 2);
}

TEST_F(PresentationTest, ClosingTheQtWindowDestroysThePlatformWindow) {
    const HWND window = dialog.GetSafeHwnd();
    // A QPointer turns null when its widget is deleted, which a plain pointer could not show.
    QPointer<QWidget> widget = presentation->WidgetOf(window);
    ASSERT_FALSE(widget.isNull());
    widget->close();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(presentation->WidgetOf(window), nullptr);
    // Deferred deletion waits for an event loop, and none runs here, so the pending deletions are
    // delivered by hand. The lookup above must already answer null before that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

TEST_F(PresentationTest, DestroyingAPlatformWindowRemovesItsWidget) {
    const HWND edit = dialog.Item(IDC_NAME);
    QPointer<QWidget> widget = presentation->WidgetOf(edit);
    ::DestroyWindow(edit);
    // The widget is forgotten as soon as the platform window goes, with no Synchronize() between.
    EXPECT_EQ(presentation->WidgetOf(edit), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    // Only the destroyed control loses its widget; its sibling keeps its own.
    EXPECT_NE(presentation->WidgetOf(dialog.Item(IDC_HEATER)), nullptr);
}

// A window of its own class that paints itself.
class SelfPaintingWindow : public CWnd {
public:
    // Built once on first use and linked to CWnd's table, so messages without an entry here can be
    // looked up in the base class.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {On<WM_PAINT>(&SelfPaintingWindow::OnPaint)}};
        return table;
    }
    // Virtual, so that dispatch through a CWnd reaches this class's table.
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

private:
    // Fills two halves of 30 by 20 pixels side by side, which together cover the 60 by 20 window
    // the test creates.
    void OnPaint() {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 30, 20, RGB(200, 0, 0));
        dc.FillSolidRect(30, 0, 30, 20, RGB(0, 0, 200));
    }
};

TEST_F(PresentationTest, WindowsThatPaintThemselvesShowTheirPainting) {
    SelfPaintingWindow window;
    ASSERT_TRUE(window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 100, 210, 120), &dialog, 77));
    presentation->Synchronize();
    QWidget& widget = *presentation->WidgetOf(window.GetSafeHwnd());
    // x = 10 falls in the left half and x = 45 in the right, both away from the seam at 30, so the
    // position of the painting is checked as well as its colour.
    EXPECT_EQ(PixelAt(widget, QPoint(10, 10)), QColor(200, 0, 0));
    EXPECT_EQ(PixelAt(widget, QPoint(45, 10)), QColor(0, 0, 200));
    window.DestroyWindow();
}

} // namespace
