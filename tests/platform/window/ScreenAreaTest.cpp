// Top-level windows stay within the screen area the presentation tells the session: made or moved
// off it they are moved back, and shrunk where they are larger; child windows are their parent's.

#include "platform/base/CRect.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Keeps a known screen of 1280 by 800 in the session, so that the expected rectangles can be
// worked out from the numbers in each case.
class ScreenAreaTest : public ::testing::Test {
protected:
    // The area is set before the test body runs, so it already holds when the first window is
    // made.
    void SetUp() override { session.Session().Windows().SetScreenArea(screen); }
    static CRect RectOf(const CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }

    TestSession session;
    const CRect screen{0, 0, 1280, 800};
};

TEST_F(ScreenAreaTest, ATopLevelWindowMadeOrMovedOffTheScreenIsKeptOnIt) {
    // A rectangle that fits keeps its size and only shifts: 1880 to 2540 is 660 wide, so its right
    // edge goes to 1280 and its left to 620. One of 2000 by 1200 takes the whole screen instead.
    const struct {
        const char* name;
        CRect asked;
        CRect kept;
    } cases[] = {
        {"on the screen", CRect(100, 50, 760, 470), CRect(100, 50, 760, 470)},
        {"past the right edge", CRect(1880, 0, 2540, 420), CRect(620, 0, 1280, 420)},
        {"below the screen", CRect(0, 780, 860, 1220), CRect(0, 360, 860, 800)},
        {"above and left of it", CRect(-300, -40, 100, 260), CRect(0, 0, 400, 300)},
        {"larger than the screen", CRect(200, 100, 2200, 1300), CRect(0, 0, 1280, 800)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd made;
        ASSERT_TRUE(made.CreateEx(0, nullptr, "made", WS_OVERLAPPED, c.asked, nullptr, 0));
        EXPECT_EQ(RectOf(made), c.kept);
        // The second window starts well inside the screen, so only MoveWindow can be what brings
        // it to the kept rectangle.
        CWnd moved;
        ASSERT_TRUE(moved.CreateEx(0, nullptr, "moved", WS_OVERLAPPED, CRect(10, 10, 50, 50), nullptr, 0));
        moved.MoveWindow(&c.asked);
        EXPECT_EQ(RectOf(moved), c.kept);
        made.DestroyWindow();
        moved.DestroyWindow();
    }
}

TEST_F(ScreenAreaTest, ChildWindowsAndAnUnknownScreenAreLeftWhereTheyAre) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    CWnd child;
    // This rectangle is in the parent's client coordinates and lies beyond both the 400 by 300
    // parent and the screen.
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, CRect(1500, 900, 1600, 950), &parent, 1));
    CRect inParent;
    child.GetWindowRect(&inParent);
    // GetWindowRect answers in screen coordinates, so the rectangle is turned back into the
    // parent's before it is compared with the one asked for.
    parent.ScreenToClient(&inParent);
    EXPECT_EQ(inParent, CRect(1500, 900, 1600, 950));

    // An empty rectangle means the screen is unknown, so the rectangle that was shifted to 620 in
    // the other test now stays at 1880.
    session.Session().Windows().SetScreenArea(CRect());
    CWnd anywhere;
    ASSERT_TRUE(
        anywhere.CreateEx(0, nullptr, "anywhere", WS_OVERLAPPED, CRect(1880, 0, 2540, 420), nullptr, 0));
    EXPECT_EQ(RectOf(anywhere), CRect(1880, 0, 2540, 420));
}

} // namespace
