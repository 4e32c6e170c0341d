/*
 * Checks when windows are painted, in what order, and what a painting leaves in the display list.
 * Invalidating only marks a window; the painting happens when the session dispatches with nothing
 * else waiting, or at once through UpdateWindow. One test window counts its paints and erases, and
 * another writes its title to a shared log so that order can be compared as a list of names.
 * Creating a visible window marks it too, so several tests dispatch once before they start
 * counting.
 */
#include "platform/gdi/SystemColours.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Paints its title centred on the button face, counting paints and erases.
class CPainter : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {On<WM_PAINT>(&CPainter::OnPaint), On<WM_ERASEBKGND>(&CPainter::OnEraseBkgnd)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    void OnPaint() {
        ++paints;
        // Constructing CPaintDC begins the painting: it validates the window and has a pending
        // erase carried out, so OnEraseBkgnd runs inside this line, before the text is drawn.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CString title;
        GetWindowText(title);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(title, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    BOOL OnEraseBkgnd(CDC* dc) {
        ++erases;
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        // TRUE reports the background as erased, so that no erase remains owed for this painting.
        return TRUE;
    }

    int paints = 0;
    int erases = 0;
};

class Painting : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            painter.CreateEx(0, nullptr, "Ready", WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 0));
    }
    TestSession session;
    CPainter painter;
};

// Two invalidations before a dispatch merge into one painting, bringing the total from 1 to 2. The
// last dispatch finds nothing marked and adds none.
TEST_F(Painting, AnInvalidatedWindowIsPaintedOnceWhenTheQueueIsEmpty) {
    session.DispatchPending();
    EXPECT_EQ(painter.paints, 1) << "a new visible window paints once";
    painter.Invalidate();
    painter.Invalidate();
    EXPECT_EQ(painter.paints, 1);
    session.DispatchPending();
    EXPECT_EQ(painter.paints, 2);
    EXPECT_EQ(painter.erases, 2);
    session.DispatchPending();
    EXPECT_EQ(painter.paints, 2);
}

// Windows that waited for paint and went away, painted by UpdateWindow, or hidden, leave the others
// still painted when the queue runs empty.
TEST_F(Painting, EveryWindowStillWaitingIsPaintedWhateverBecameOfTheOthers) {
    // Uses up the painter's first painting, so each round below can expect exactly one more.
    session.DispatchPending();
    struct Case {
        const char* name;
        void (*meanwhile)(CPainter& other);
    };
    const Case cases[] = {
        {"destroyed", [](CPainter& other) { other.DestroyWindow(); }},
        {"updated", [](CPainter& other) { other.UpdateWindow(); }},
        {"hidden", [](CPainter& other) { other.ShowWindow(SW_HIDE); }},
        {"validated", [](CPainter& other) { other.ValidateRect(nullptr); }},
    };
    for (const Case& c : cases) {
        CPainter other;
        ASSERT_TRUE(
            other.CreateEx(0, nullptr, "Other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 8, 8), nullptr, 0));
        session.DispatchPending();
        // The second round starts from what the first one left: the destroyed window has no handle
        // and is not invalidated, and the hidden one is invalidated while already hidden.
        for (int round = 0; round < 2; ++round) {
            const int paintsBefore = painter.paints;
            if (other.GetSafeHwnd() != nullptr)
                other.Invalidate();
            // The painter is marked after the other window and before that window's state changes,
            // so both are waiting when the change happens.
            painter.Invalidate();
            c.meanwhile(other);
            session.DispatchPending();
            EXPECT_EQ(painter.paints, paintsBefore + 1) << c.name << ", round " << round;
        }
        if (other.GetSafeHwnd() != nullptr)
            other.DestroyWindow();
    }
}

// Paints by adding its title to a shared log, and may mark another window while it paints.
class CLoggingPainter : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {On<WM_PAINT>(&CLoggingPainter::OnPaint)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    void OnPaint() {
        // Needed even though nothing is drawn: it validates the window, which would otherwise stay
        // marked and be painted again.
        CPaintDC dc(this);
        CString title;
        GetWindowText(title);
        log->push_back(title.GetString());
        if (markWhilePainting != nullptr) {
            markWhilePainting->Invalidate();
            // Cleared after one use, so later paintings of the same window mark nothing and the
            // expected logs stay finite.
            markWhilePainting = nullptr;
        }
    }

    std::vector<std::string>* log = nullptr;
    CWnd* markWhilePainting = nullptr;
};

// Four painters writing to one log.
struct LoggingPainters {
    // Each window keeps a pointer to this object's log, so the struct has to stay where it was
    // built. The log is declared before the windows and therefore outlives them.
    LoggingPainters() {
        for (CLoggingPainter& window : windows)
            window.log = &log;
    }
    std::vector<std::string> log;
    std::array<CLoggingPainter, 4> windows;
};

// A window before its children, the children last made first; a window marked while others paint
// is painted in the same dispatch, and hidden ones wait.
TEST_F(Painting, WaitingWindowsArePaintedParentFirstAndMarkedOnesAreNotMissed) {
    LoggingPainters painters;
    std::vector<std::string>& log = painters.log;
    // Binds names to the array elements by reference and in order, so marking or creating "top"
    // acts on the first window in the array.
    auto& [top, first, second, hidden] = painters.windows;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    ASSERT_TRUE(first.CreateEx(0, nullptr, "first", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &top, 1));
    ASSERT_TRUE(second.CreateEx(0, nullptr, "second", WS_CHILD | WS_VISIBLE, CRect(5, 0, 9, 5), &top, 2));
    ASSERT_TRUE(hidden.CreateEx(0, nullptr, "hidden", WS_CHILD, CRect(9, 0, 12, 5), &top, 3));
    session.DispatchPending();
    // "second" was made after "first" and so comes before it; "hidden" was created without
    // WS_VISIBLE and is absent.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "second", "first"}));

    log.clear();
    // Marked in an order that differs from the expected painting order, so the log shows that
    // position in the window tree decides, not the order of the calls.
    first.Invalidate();
    top.Invalidate();
    second.Invalidate();
    hidden.Invalidate();
    // Painting "second" marks "top" again, which the walk finds before "first".
    second.markWhilePainting = &top;
    session.DispatchPending();
    EXPECT_EQ(log, (std::vector<std::string>{"top", "second", "top", "first"}));

    log.clear();
    // Showing the window brings its painting about; the other three were validated by the previous
    // dispatch and add nothing to the log.
    hidden.ShowWindow(SW_SHOW);
    session.DispatchPending();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

// The paint order follows a window taken to another parent: after its new parent, and not at all
// under a hidden one.
TEST_F(Painting, AWindowTakenToAnotherParentIsPaintedWhereItIsNow) {
    LoggingPainters painters;
    std::vector<std::string>& log = painters.log;
    auto& [left, right, hiddenParent, child] = painters.windows;
    ASSERT_TRUE(left.CreateEx(0, nullptr, "left", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    ASSERT_TRUE(right.CreateEx(0, nullptr, "right", WS_POPUP | WS_VISIBLE, CRect(60, 0, 90, 50), nullptr, 0));
    ASSERT_TRUE(
        hiddenParent.CreateEx(0, nullptr, "hidden parent", WS_POPUP, CRect(0, 60, 9, 69), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &left, 1));
    session.DispatchPending();
    // A window's children come before the next top-level window, so "child" sits between its
    // parent "left" and "right".
    EXPECT_EQ(log, (std::vector<std::string>{"left", "child", "right"}));

    log.clear();
    // Moving the child puts it behind "right" in the walk, turning left, child, right into left,
    // right, child.
    child.SetParent(&right);
    for (CLoggingPainter* window : {&left, &right, &child})
        window->Invalidate();
    session.DispatchPending();
    EXPECT_EQ(log, (std::vector<std::string>{"left", "right", "child"}));

    log.clear();
    // The child keeps its own visible style but now has a hidden parent, so even an explicit
    // invalidation yields no painting.
    child.SetParent(&hiddenParent);
    child.Invalidate();
    session.DispatchPending();
    EXPECT_TRUE(log.empty());
}

TEST_F(Painting, ThePaintingIsReadBackFromTheDisplayList) {
    painter.SetWindowText("Not Ready");
    // FALSE asks for no erase, but the erase owed since creation is still pending because nothing
    // has been dispatched yet. The list therefore holds two items, the background fill and then
    // the text; the second painting below owes no erase and holds the text alone.
    painter.Invalidate(FALSE);
    painter.UpdateWindow();
    const DisplayList& list = painter.GetDisplayList();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[0].kind, DisplayItemKind::FillRect);
    EXPECT_EQ(list[0].colour, GetSysColor(COLOR_BTNFACE));
    const DisplayItem* text = list.FindText("Not Ready");
    ASSERT_NE(text, nullptr);
    // The recorded rectangle is the one handed to DrawText, the whole 80 by 20 client area, not
    // the extent of the centred text.
    EXPECT_EQ(text->rect, CRect(0, 0, 80, 20));
    EXPECT_EQ(text->bkMode, TRANSPARENT);

    painter.Invalidate(FALSE);
    painter.UpdateWindow();
    EXPECT_EQ(painter.GetDisplayList().Size(), 1u) << "each painting starts afresh, unerased this time";
}

// Neither the dispatch nor a direct UpdateWindow paints while the window is hidden, so the count
// stays at 1 until it is shown again.
TEST_F(Painting, HiddenWindowsAreNotPainted) {
    session.DispatchPending();
    painter.ShowWindow(SW_HIDE);
    painter.Invalidate();
    session.DispatchPending();
    painter.UpdateWindow();
    EXPECT_EQ(painter.paints, 1);
    painter.ShowWindow(SW_SHOW);
    session.DispatchPending();
    EXPECT_EQ(painter.paints, 2);
}

// A plain CWnd has no paint handler of its own, so default handling must clear the update region.
// Otherwise the window would still owe a painting and the second dispatch would not return 0.
TEST_F(Painting, AWindowWithoutAPaintHandlerIsStillValidated) {
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 5, 5), nullptr, 0));
    session.DispatchPending();
    CRect update;
    EXPECT_FALSE(plain.GetUpdateRect(&update));
    EXPECT_EQ(session.DispatchPending(), 0);
}

} // namespace
