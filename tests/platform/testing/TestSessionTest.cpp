/*
 * Tests the session object that lets window code run without a person: it replaces the current
 * window session, records message boxes and answers them and modal windows from scripts. A test
 * queues its answers first, then runs code that would otherwise wait for input, and finally looks
 * at the result and the record. Mistakes in a script are reported as test failures, so these cases
 * catch the expected failure and also check the answer that the code got. Scripts left unused are
 * reported when the session ends, which makes its scope part of what is tested.
 */
#include "platform/testing/TestSession.h"

#include "platform/base/SessionScope.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window that runs a modal loop, ended by a click on it with the click's x as the result.
class CModalProbe : public CWnd {
public:
    // The table names the one of CWnd as its parent, so messages without an entry here go on to
    // the base class.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {On<WM_LBUTTONUP>(&CModalProbe::OnLButtonUp)}};
        return table;
    }
    // The virtual call makes dispatch start at this class's table; without it the click would
    // never reach OnLButtonUp.
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    int Run() {
        CreateEx(0, nullptr, "Inject", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
        // Does not return until EndModalLoop is called, by the click handler or by the session.
        // The window is destroyed only afterwards, so a script can still use it.
        const int result = RunModalLoop();
        DestroyWindow();
        return result;
    }
    // The x of the click comes back from Run, which lets a test see that its own click ended the
    // loop.
    void OnLButtonUp(UINT, CPoint point) { EndModalLoop(point.x); }
};

TEST(TestSession, GivesAFreshSessionAndPutsTheOldOneBack) {
    const std::string outerName = SessionScope::Name();
    // The address is kept as well as the name, because the very same session object has to be
    // current again, not one that looks like it.
    CWindowSession* outer = &CWindowSession::Current();
    {
        TestSession session;
        EXPECT_NE(SessionScope::Name(), outerName);
        EXPECT_EQ(&CWindowSession::Current(), &session.Session());
        EXPECT_NE(session.Session().Timers().GetVirtualClock(), nullptr);
        CWnd left;
        left.CreateEx(0, nullptr, "left open", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        // Detach separates the window from `left`, so the object's destructor does not close it.
        // It is still open when the session ends, and the lookup at the end shows that it went
        // with the session.
        left.Detach();
    }
    EXPECT_EQ(SessionScope::Name(), outerName);
    EXPECT_EQ(&CWindowSession::Current(), outer);
    EXPECT_EQ(FindWindow(nullptr, "left open"), nullptr);
}

// A box the code gives no owner is shown over the window the person works in: the top-level window
// holding the focus (a dialog over the main window), else the main window.
TEST(TestSession, AnAfxMessageBoxIsOwnedByTheWindowThePersonWorksIn) {
    TestSession session;
    CWnd main;
    main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
    // A static can be used by a lambda without a capture. It is set separately on the next line
    // because a static's initializer would run only once, even if the test were repeated.
    static CWnd* mainWindow = nullptr;
    mainWindow = &main;
    CWnd::SetMainWindowSource([] { return mainWindow; });
    CWnd dialog;
    dialog.CreateEx(0, nullptr, "Dialog", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200), &main, 0);
    CWnd field;
    field.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &dialog, 1);
    const struct {
        const char* where;
        HWND focus;
        HWND owner;
    } rows[] = {
        {"a field of the dialog", field.GetSafeHwnd(), dialog.GetSafeHwnd()},
        {"the dialog itself", dialog.GetSafeHwnd(), dialog.GetSafeHwnd()},
        {"no focus", nullptr, main.GetSafeHwnd()},
    };
    // A focused child field must lead to its top-level dialog, not to itself. With no focus at all
    // the main window is the owner.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        ::SetFocus(row.focus);
        // The box has only an OK button, so it needs no scripted answer.
        AfxMessageBox("The settings could not be stored.", MB_OK | MB_ICONEXCLAMATION);
        ASSERT_NE(session.MessageBoxes().Last(), nullptr);
        EXPECT_EQ(session.MessageBoxes().Last()->owner, row.owner);
    }
    // `main` is about to go out of scope, so the source is removed before it could hand out a
    // pointer to a dead window.
    CWnd::SetMainWindowSource(nullptr);
}

TEST(TestSession, RecordsEveryMessageBoxAndGivesTheScriptedAnswers) {
    TestSession session;
    // This entry checks text and style as well as giving an answer, while the next one only
    // answers. They are used up in order: the first box gets IDYES, the second IDNO, and the
    // third, with OK alone, needs none.
    session.ExpectMessageBox("Stop the method?", MB_YESNO | MB_ICONQUESTION, IDYES);
    session.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(AfxMessageBox("Stop the method?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Save changes?", "Method", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(AfxMessageBox("Range is 0 to 10", MB_OK | MB_ICONEXCLAMATION), IDOK);

    const std::vector<MessageBoxRecord>& shown = session.MessageBoxes().Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].caption, "Method");
    EXPECT_EQ(shown[2].text, "Range is 0 to 10");
    // The style value holds icon and buttons together, and these two calls take it apart. MB_OK is
    // 0, so it could not be tested as a bit of the whole.
    EXPECT_EQ(shown[2].Icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(shown[2].Buttons(), MB_OK);
}

TEST(TestSession, AnUnansweredQuestionFailsTheTestAndGetsTheSafestAnswer) {
    TestSession session;
    int answer = 0;
    // The macro catches the failure and passes only if there is exactly one with this text. The
    // assignment inside it still happens, so the answer can be checked afterwards.
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("Delete all rows?", MB_YESNO), "needs a choice");
    // Without a script, a yes-or-no question is answered No. Where there is a Cancel button, as in
    // the next box, that is chosen instead.
    EXPECT_EQ(answer, IDNO);
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("Save?", MB_YESNOCANCEL), "needs a choice");
    EXPECT_EQ(answer, IDCANCEL);
}

TEST(TestSession, AWrongTextOrAnImpossibleAnswerFailsTheTest) {
    TestSession session;
    session.ExpectMessageBox("expected text");
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("other text"), "where \"expected text\" was expected");
    // The next box has no Yes button, so this answer cannot be given. The failure is reported and
    // the code gets IDOK, the only answer such a box has.
    session.AnswerNextMessageBox(IDYES);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("only OK"), "no button");
    EXPECT_EQ(answer, IDOK);
}

TEST(TestSession, AScriptDrivesTheNextModalWindow) {
    TestSession session;
    // The script has to be queued before Run, which blocks until the loop ends. It is called with
    // the open window while that loop is running.
    session.ExpectModal([](CWnd& window) {
        CString title;
        window.GetWindowText(title);
        EXPECT_EQ(title, "Inject");
        WindowInput::Click(window.m_hWnd, CPoint(42, 5));
    });
    CModalProbe probe;
    // The scripted click at x 42 reaches OnLButtonUp, which ends the loop with 42.
    EXPECT_EQ(probe.Run(), 42);
    EXPECT_EQ(session.ModalLoop().ModalCount(), 1);
}

TEST(TestSession, ATypedScriptGetsTheWindowAsItsClass) {
    TestSession session;
    // The typed form hands over the probe itself, so the script can end the loop directly without
    // a click.
    session.ExpectModal<CModalProbe>([](CModalProbe& probe) { probe.EndModalLoop(IDOK); });
    CModalProbe probe;
    EXPECT_EQ(probe.Run(), IDOK);
}

TEST(TestSession, AModalWindowWithoutAScriptFailsAtOnceWithCancel) {
    TestSession session;
    CModalProbe probe;
    int result = 0;
    // With no script queued the loop would have nothing to end it, so the session reports the
    // failure and ends it with IDCANCEL.
    EXPECT_NONFATAL_FAILURE(result = probe.Run(), "no script answers it");
    EXPECT_EQ(result, IDCANCEL);
}

TEST(TestSession, AModalWindowLeftOpenByItsScriptFailsWithCancel) {
    TestSession session;
    // The script runs but does nothing. That must be told apart from having no script, hence the
    // different failure text.
    session.ExpectModal([](CWnd&) {});
    CModalProbe probe;
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = probe.Run(), "still open after its script");
    EXPECT_EQ(result, IDCANCEL);
}

TEST(TestSession, UnusedScriptsFailTheTest) {
    // The session lives in a block inside the macro because the failure comes from its destructor.
    // Declared outside, it would report only after the macro had stopped listening.
    EXPECT_NONFATAL_FAILURE(
        {
            TestSession session;
            session.ExpectMessageBox("never shown");
        },
        "never shown");
    // A queued modal script that met no window is reported in the same way, with a text of its
    // own.
    EXPECT_NONFATAL_FAILURE(
        {
            TestSession session;
            session.ExpectModal([](CWnd&) {});
        },
        "found no modal window");
}

} // namespace
