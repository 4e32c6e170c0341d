// A frame's menu bar and toolbar as a person sees and uses them through the presentation.

#include "InstrumentFrame.h"
#include "display/QtPresentation.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/CToolBar.h"
#include "platform/frames/MenuApi.h"
#include "platform/testing/TestSession.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The frame is made by a member initializer, so it already exists when the constructor body makes
// the presentation. Tests change the frame or its menu, call ShowChanges() or Open(), and then
// read the Qt widgets.
class MenuBarViewTest : public ::testing::Test {
protected:
    MenuBarViewTest() {
        presentation =
            std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
        presentation->Synchronize();
    }
    // The window goes first, while the presentation is still there to follow it, then the
    // presentation, and the session last as a member. The handle is checked before the frame
    // pointer is used, so a frame that is already gone is not touched.
    ~MenuBarViewTest() override {
        if (session.Session().Windows().IsWindow(frameWindow))
            frame->DestroyWindow();
        presentation.reset();
    }

    QWidget* FrameWidget() const { return presentation->WidgetOf(frameWindow); }
    // Null when the frame has no widget or the widget has no menu bar. A hidden bar is still
    // found.
    QMenuBar* Bar() const {
        QWidget* widget = FrameWidget();
        return widget != nullptr ? widget->findChild<QMenuBar*>() : nullptr;
    }
    // Positions count from 0 along the bar. One past the end gives null, as does an entry without
    // a popup.
    QMenu* BarPopup(int position) const {
        const QList<QAction*> actions = Bar()->actions();
        return position < actions.size() ? actions[position]->menu() : nullptr;
    }
    // Opens the popup as a person would and closes it again.
    QMenu& Open(int position) const {
        QMenu* popup = BarPopup(position);
        EXPECT_NE(popup, nullptr);
        // popup() returns at once, where exec() would wait for a person, and announces that the
        // menu is about to show. The actions can still be read after hide().
        popup->popup(QPoint(0, 0));
        popup->hide();
        return *popup;
    }
    // Compares the whole title including its ampersand, so "&Flow On" no longer matches once a
    // rule has retitled the item.
    static QAction* ActionTitled(const QMenu& menu, const char* text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == QString::fromUtf8(text))
                return action;
        }
        return nullptr;
    }
    // Takes any widget, since a menu bar and a popup both hold their entries as actions.
    // Separators appear as "-" so their place can be checked too.
    static std::vector<std::string> Texts(const QWidget& widget) {
        std::vector<std::string> texts;
        for (const QAction* action : widget.actions())
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return texts;
    }
    // The second step lets queued events run, so a check that follows sees their effect.
    void ShowChanges() {
        presentation->Synchronize();
        QCoreApplication::processEvents();
    }

    // Declared in the order they are needed: the session before everything else, and the frame
    // before the handle read from it.
    TestSession session;
    FrameTestResources resources;
    std::unique_ptr<QtPresentation> presentation;
    InstrumentFrame* frame = InstrumentFrame::Make();
    HWND frameWindow = frame->GetSafeHwnd();
};

TEST_F(MenuBarViewTest, ShowsTheFramesMenuWithItsPopupsItemsAndSeparators) {
    ShowChanges();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_THAT(Texts(*Bar()), ElementsAre("&Instrument", "&Routing"));
    EXPECT_THAT(Texts(*BarPopup(0)),
                ElementsAre("&Flow On", "&Lamp On", "-", "&Orphan", "&Handled Only", "&More"));
    QAction* more = ActionTitled(*BarPopup(0), "&More");
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->menu(), nullptr);
    EXPECT_THAT(Texts(*more->menu()), ElementsAre("&Deep"));
}

TEST_F(MenuBarViewTest, TheBarCoversNothingTheFrameShows) {
    ShowChanges();
    const CRect rect = session.Session().Windows().Find(frameWindow)->rect;
    const int barHeight = Bar()->height();
    EXPECT_GT(barHeight, 0);
    // The bar's height is added to the platform's: a frame of 400 by 300 with a bar of 20 gives a
    // widget of 400 by 320.
    EXPECT_EQ(FrameWidget()->size(), QSize(rect.Width(), rect.Height() + barHeight));
    // Probes one pixel below the bar. The child found there must begin exactly at the bar's lower
    // edge, or the bar would hide part of it.
    QWidget* client = FrameWidget()->childAt(rect.Width() / 2, barHeight + 1);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->mapTo(FrameWidget(), QPoint(0, 0)).y(), barHeight);
}

TEST_F(MenuBarViewTest, AnItemItsRuleDisablesIsDisabledOnceThePopupOpensAndIsNotCarriedOut) {
    ShowChanges();
    // Changed before the popup opens, so opening it must ask the rule again. trigger() on a
    // disabled action does nothing.
    frame->lampFitted = false;
    QMenu& instrument = Open(0);
    QAction* lamp = ActionTitled(instrument, "&Lamp On");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->isEnabled());
    lamp->trigger();
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(MenuBarViewTest, AnItemShownEnabledIsStillNotCarriedOutWhenItsRuleNowDisablesIt) {
    ShowChanges();
    QAction* lamp = ActionTitled(Open(0), "&Lamp On");
    ASSERT_NE(lamp, nullptr);
    ASSERT_TRUE(lamp->isEnabled());
    // Changed after the popup has opened, so Qt still holds the item as enabled and lets trigger()
    // through. The rule has to be asked again when the command arrives.
    frame->lampFitted = false;
    lamp->trigger();
    ShowChanges();
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(MenuBarViewTest, ChoosingAnEnabledItemReachesTheFramesCommandHandler) {
    ShowChanges();
    QAction* flow = ActionTitled(Open(0), "&Flow On");
    ASSERT_NE(flow, nullptr);
    flow->trigger();
    ShowChanges();
    EXPECT_THAT(frame->executed, ElementsAre(kFlow));
}

TEST_F(MenuBarViewTest, ARuleThatChecksAndRetitlesAnItemShowsWhenThePopupOpens) {
    ShowChanges();
    // The rule is expected to act only on its own item: flow is retitled and checked, while lamp
    // stays unchecked.
    frame->pumpOn = true;
    QMenu& instrument = Open(0);
    QAction* flow = ActionTitled(instrument, "&Flow Off");
    ASSERT_NE(flow, nullptr);
    EXPECT_TRUE(flow->isChecked());
    EXPECT_FALSE(ActionTitled(instrument, "&Lamp On")->isChecked());
}

TEST_F(MenuBarViewTest, FollowsItemsAddedAndTheMenuBarTakenAway) {
    ShowChanges();
    CMenu* routing = frame->GetMenu()->GetSubMenu(1);
    ASSERT_NE(routing, nullptr);
    routing->AppendMenu(MF_STRING | MF_GRAYED, kOrphan, "&Extra");
    ShowChanges();
    // Uses BarPopup() and not Open(), so the new item and its grayed state must appear through
    // ShowChanges() alone.
    QAction* extra = ActionTitled(*BarPopup(1), "&Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(extra->isEnabled());

    // Kept because SetMenu() with null only detaches the menu and does not destroy it, so the same
    // handle can be put back below.
    HMENU menuBar = GetMenu(frameWindow);
    SetMenu(frameWindow, nullptr);
    ShowChanges();
    EXPECT_FALSE(Bar()->isVisible());
    SetMenu(frameWindow, menuBar);
    ShowChanges();
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_THAT(Texts(*Bar()), ElementsAre("&Instrument", "&Routing"));
}

TEST_F(MenuBarViewTest, TheToolBarShowsBelowTheBarTakesClicksAndRepaintsItsButtonStates) {
    CToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(toolBar.LoadToolBar("TestBar"));
    frame->RecalcLayout();
    ShowChanges();
    QWidget* widget = presentation->WidgetOf(toolBar.GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_GE(widget->mapTo(FrameWidget(), QPoint(0, 0)).y(), Bar()->height());

    CRect flowButton;
    // The rectangle is in the toolbar's own coordinates and is used unchanged as a point on its
    // widget, so both must share origin and scale.
    toolBar.GetItemRect(0, &flowButton);
    const QPoint centre(flowButton.CenterPoint().x, flowButton.CenterPoint().y);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    ShowChanges();
    EXPECT_THAT(frame->executed, ElementsAre(kFlow));

    const QImage before = widget->grab().toImage();
    // State 0 carries no flags, not even the enabled one. The picture taken before must therefore
    // differ from the one after.
    toolBar.SetButtonState(0, 0);
    ShowChanges();
    EXPECT_NE(widget->grab().toImage(), before) << "a disabled button looks different";
    // The toolbar is a local object, so its window is ended here, before the fixture destroys the
    // frame that owns it.
    toolBar.DestroyWindow();
}

} // namespace
