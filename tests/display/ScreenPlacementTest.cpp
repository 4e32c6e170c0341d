// Windows open on the screen: the presentation tells the platform the screen's available part, so
// platform windows made off it are shown on it, and the presentation's own windows (help, the live
// trend, the gradient preview) are placed on it too.

#include "display/ScreenPlacement.h"

#include "display/QtPresentation.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CWnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QRect Screen() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(ScreenPlacementTest, APlatformWindowMadeOffTheScreenIsShownOnIt) {
    TestSession session;
    QtPresentation presentation(session.Session(), QtPresentation::Options{false, 10});
    const QRect screen = Screen();
    EXPECT_EQ(
        session.Session().Windows().ScreenArea(),
        CRect(screen.left(), screen.top(), screen.left() + screen.width(), screen.top() + screen.height()));
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Off", WS_OVERLAPPED | WS_VISIBLE,
                                CRect(screen.right() + 280, 0, screen.right() + 940, 420), nullptr, 0));
    presentation.Synchronize();
    QWidget* widget = presentation.WidgetOf(window.GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(screen.contains(widget->geometry()))
        << widget->x() << "," << widget->y() << " " << widget->width() << "x" << widget->height();
    window.DestroyWindow();
}

TEST(ScreenPlacementTest, AWindowCentredOverAnotherAtTheScreensEdgeStaysOnTheScreen) {
    const QRect screen = Screen();
    QWidget over;
    over.setGeometry(screen.right() - 100, screen.top() + 100, 300, 200);
    const struct {
        const char* name;
        const QWidget* over;
        QPoint centre;
    } cases[] = {
        {"over a window half off the screen", &over, QPoint(screen.right() - 160, screen.top() + 200)},
        {"over nothing", nullptr, screen.center()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(320, 120);
        window.show();
        ScreenPlacement::CentreOver(window, c.over);
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - c.centre.x()), 2);
    }
}

// Asked for a place where it does not fit, a window opens centred over the one it belongs to, not
// pushed to the screen's edge over the top of whatever is there.
TEST(ScreenPlacementTest, AWindowOpensWhereAskedWhenItFitsThereElseCentredOverItsOwner) {
    const QRect screen = Screen();
    QWidget owner;
    owner.setGeometry(screen.left() + 40, screen.top() + 40, screen.width() - 200, screen.height() - 100);
    const QSize size(400, 300);
    const struct {
        const char* name;
        QPoint asked;
        QPoint centre;
    } cases[] = {
        {"fits where asked", screen.topLeft() + QPoint(10, 20), screen.topLeft() + QPoint(210, 170)},
        {"beyond the right edge", QPoint(screen.right() - 100, screen.top()), owner.geometry().center()},
        {"below the bottom", QPoint(screen.left(), screen.bottom() - 50), owner.geometry().center()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(size);
        window.show();
        ScreenPlacement::PlaceOrCentreOver(window, c.asked, &owner);
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        EXPECT_LE((window.frameGeometry().center() - c.centre).manhattanLength(), 4)
            << window.frameGeometry().x() << "," << window.frameGeometry().y();
    }
}

} // namespace
