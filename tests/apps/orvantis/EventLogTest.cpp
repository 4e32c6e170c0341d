// The host's event log as a person meets it in the main window, with the simulated LC on the virtual
// clock: a leak raises a red alarm naming it and a line in the event log pane, and when it clears the
// alarm goes while the log still shows it happened; a run lost with a kernel that died is logged as
// aborted with why; the log is there again when the host starts again, and a log file the host cannot
// use is told in the pane while the host goes on. Once through the presentation, as it is drawn.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "apps/orvantis/watchdog/KernelWindowProbe.h"
#include "display/QtPresentation.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/apps/orvantis/ControlMenuRun.h"
#include "tests/support/TemporaryFolder.h"

#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each test runs the real host frame and a KernelWatch over a simulated kernel in the same
// process, all on the session's virtual clock. StartTheHost builds both, AdvanceTo or
// session.Advance lets time pass, and the results are read back from the log pane's list and the
// alarm banner rather than from the log itself. The leak is set for 3 s and lasts 4 s, and the
// tests derive their checkpoints from these two constants. The log file lies in the test's own
// folder, so a second host started within one test finds what the first one wrote.
constexpr const char* kLeak = "Leak detected at the pump head";
constexpr double kLeakAt = 3.0;
constexpr double kLeakFor = 4.0;

struct Row {
    std::string kind;
    std::string text;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by its name and the type's namespace, and uses it to print rows readably
// when a comparison fails.
void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << row.kind << ", " << row.text << "}";
}

// A kernel process that, started again, is a fresh kernel that knows nothing of what the one before
// was doing, as a kernel program started anew after a crash.
class FreshKernelProcess final : public KernelProcess {
public:
    explicit FreshKernelProcess(KernelOptions options)
        : m_options(std::move(options)) {}
    bool Start(std::string& error) override {
        // The kernel before is destroyed before the new one is made, so the two never stand side
        // by side. The new one gets the same options, planned faults included.
        m_kernel.reset();
        m_kernel.emplace(m_options);
        return m_kernel->Open(error);
    }
    // Ended means never started or without a window. Kill destroys just the window; the object
    // stays until the next Start.
    bool HasEnded() override { return !m_kernel || !IsWindow(m_kernel->GetSafeHwnd()); }
    void Kill() override {
        if (m_kernel && IsWindow(m_kernel->GetSafeHwnd()))
            m_kernel->DestroyWindow();
    }
    std::string Describe() const override { return "a fresh simulated kernel"; }

private:
    KernelOptions m_options;
    std::optional<InletKernelWindow> m_kernel;
};

KernelOptions WithALeak() {
    KernelOptions options;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(options.faults.Add({kLeakAt, FaultScenario::Kind::Leak, kLeakFor, {}}, error)) << error;
    return options;
}

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(module.Load(MODULE_PATH, error)) << error;
        HostDefaults::WriteOnFirstStart();
    }
    void TearDown() override {
        // Also runs when a test closed the host itself or never started it: the watch is then null
        // and the window handle no longer valid, so nothing is closed twice.
        CloseTheHost();
        session.DispatchPending();
    }
    // The host's frame with the event log kept in the test's file, and its watch of `process`.
    void StartTheHost(std::unique_ptr<KernelProcess> process) {
        // Nothing here deletes the frame: CloseTheHost destroys its window and just drops the
        // pointer.
        frame = new OrvantisFrame;
        // Set before Build, so that the frame is built with the test's file already named.
        frame->SetEventLogFile(logFile);
        std::string error;
        ASSERT_TRUE(frame->Build(error)) << error;
        // Kept apart from the frame, so that CloseTheHost can ask whether the window still exists
        // without touching the object.
        frameWindow = frame->GetSafeHwnd();
        application.m_pMainWnd = frame;
        ASSERT_NE(frame->EventLog(), nullptr);
        watch =
            std::make_unique<KernelWatch>(*frame, std::move(process), std::make_unique<KernelWindowProbe>());
        watch->SetNotes([](const std::string&) {});
        ASSERT_TRUE(watch->Open(error)) << error;
    }
    void CloseTheHost() {
        // The watch was given a reference to the frame, so it must go first.
        watch.reset();
        if (IsWindow(frameWindow))
            ::DestroyWindow(frameWindow);
        application.m_pMainWnd = nullptr;
        frame = nullptr;
    }
    void AdvanceTo(double seconds) {
        // The target is a point on the clock, not a span: with the clock at 2000 ms,
        // AdvanceTo(4.0) advances 2000 ms. Without the check below, a target already past would
        // wrap round to a huge unsigned span.
        const DWORD target = static_cast<DWORD>(seconds * 1000.0);
        if (::GetTickCount() < target)
            session.Advance(target - ::GetTickCount());
    }
    // The rows of the event log pane as its list shows them: kind and text.
    std::vector<Row> Rows() const {
        CListCtrl& list = frame->EventLog()->Pane().List();
        std::vector<Row> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back({list.GetItemText(row, EventLogPane::KindColumn).GetStdString(),
                            list.GetItemText(row, EventLogPane::TextColumn).GetStdString()});
        return rows;
    }
    bool Shows(const Row& row) const {
        const std::vector<Row> rows = Rows();
        return std::ranges::find(rows, row) != rows.end();
    }
    bool AlarmShown() const { return IsWindowVisible(frame->EventLog()->Banner().GetSafeHwnd()) != FALSE; }
    std::string AlarmText() const {
        CString text;
        frame->EventLog()->Banner().GetWindowText(text);
        return text.GetStdString();
    }
    // The texts the banner painted last.
    std::vector<std::string> AlarmPainted() const {
        std::vector<std::string> texts;
        for (const DisplayItem* item :
             frame->EventLog()->Banner().GetDisplayList().OfKind(DisplayItemKind::Text))
            texts.push_back(item->text);
        return texts;
    }

    // Declared first and so destroyed last, after the other members. The folder likewise has to
    // come before logFile, which is initialized from it.
    TestSession session;
    ModuleLibrary module;
    TemporaryFolder folder;
    const std::string logFile = folder.File("events.sqlite3");
    CWinApp application{"Orvantis"};
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
    std::unique_ptr<KernelWatch> watch;
};

TEST_F(EventLogTest, ALeakAlarmsWhileItStandsAndTheLogShowsItRaisedAndCleared) {
    StartTheHost(std::make_unique<FreshKernelProcess>(WithALeak()));
    AdvanceTo(kLeakAt - 1.0);
    EXPECT_FALSE(AlarmShown()) << "no fault, no alarm";

    // The clock stands at 4 s, one second into a leak that lasts until 7 s.
    AdvanceTo(kLeakAt + 1.0);
    EXPECT_TRUE(Shows({"Fault", kLeak}));
    EXPECT_EQ(Rows().back(), (Row{"Fault", kLeak})) << "the newest last";
    ASSERT_TRUE(AlarmShown());
    EXPECT_EQ(AlarmText(), std::string("ALARM: ") + kLeak);
    // Lets the banner paint before its display list is read.
    session.DispatchPending();
    EXPECT_EQ(AlarmPainted(), std::vector<std::string>{std::string("ALARM: ") + kLeak});
    CListCtrl& list = frame->EventLog()->Pane().List();
    // The last row is in view when the top row plus the rows of a page reach the count: 10 rows, 4
    // to a page, need a top index of at least 6.
    EXPECT_GE(list.GetTopIndex() + list.GetCountPerPage(), list.GetItemCount()) << "scrolled to the newest";

    AdvanceTo(kLeakAt + kLeakFor + 1.0);
    EXPECT_FALSE(AlarmShown()) << "gone with the fault";
    EXPECT_TRUE(Shows({"Fault", kLeak})) << "the log still shows it happened";
    // Clearing adds a row with the same text and another kind; the row of the fault is not
    // changed.
    EXPECT_EQ(Rows().back(), (Row{"Fault cleared", kLeak}));
}

TEST_F(EventLogTest, ARunLostWithAKernelThatDiedIsLoggedAsAbortedWithWhy) {
    const std::string method = folder.File("Short.corvanmirel");
    CorvanMirelMethod saved;
    saved.pumpInitialCons->runTime = 2.0f;
    ASSERT_TRUE(saved.SaveMethodToDiskFile(method.c_str()));
    StartTheHost(std::make_unique<FreshKernelProcess>(KernelOptions{}));
    ASSERT_TRUE(frame->OpenMethod(method.c_str()));
    session.Advance(1000);
    ASSERT_TRUE(MenuBarPicker(frameWindow).Choose("Mirel &Control", "&Flow On"));
    session.Advance(5000);
    ASSERT_TRUE(ControlMenuRun::Run(session, frameWindow));
    session.Advance(20000);
    ASSERT_TRUE(Shows({"Run started", "Prepare Inject"}));
    // The kernel must die in the middle of a run, or there would be nothing to abort.
    ASSERT_TRUE(frame->Trend()->Recorder().IsRunUnderWay());

    watch->Process().Kill();
    // Time for the watch to notice the end and start a fresh kernel, which the next line confirms.
    session.Advance(6000);
    ASSERT_EQ(watch->Watchdog().GetState(), KernelWatchdog::State::Answering) << "started again";
    EXPECT_TRUE(Shows({"Communication lost", KernelWatchdog::EndedText}));
    EXPECT_TRUE(Shows({"Run aborted", KernelWatchdog::EndedText}));
    EXPECT_FALSE(AlarmShown()) << "communication is back";
    const TrendRecorder& trend = frame->Trend()->Recorder();
    // Still the first run: the fresh kernel did not begin another, and the cause kept is the one
    // in the log.
    EXPECT_EQ(trend.RunNumber(), 1);
    EXPECT_EQ(trend.AbortCause(), KernelWatchdog::EndedText);
}

TEST_F(EventLogTest, TheLogIsThereAgainWhenTheHostStartsAgain) {
    StartTheHost(std::make_unique<FreshKernelProcess>(WithALeak()));
    AdvanceTo(kLeakAt + 1.0);
    ASSERT_TRUE(Shows({"Fault", kLeak}));
    const std::vector<Row> before = Rows();
    CloseTheHost();
    session.DispatchPending();

    // This kernel has no leak planned, so a leak's row can only come from the file.
    StartTheHost(std::make_unique<FreshKernelProcess>(KernelOptions{}));
    const std::vector<Row> after = Rows();
    ASSERT_GE(after.size(), before.size());
    // The second host may add rows of its own, so just the beginning is compared: with 3 rows
    // before and 5 after, the first 3. The ASSERT_GE above keeps that range within the vector.
    EXPECT_EQ(std::vector<Row>(after.begin(), after.begin() + static_cast<long>(before.size())), before);
}

TEST_F(EventLogTest, ALogFileTheHostCannotUseIsToldInThePaneAndTheHostGoesOn) {
    // Plain text, not an SQLite database. The temporary stream closes at the end of the statement,
    // so the bytes are on disk before the host opens the file.
    std::ofstream(logFile) << std::string(5000, 'x');
    StartTheHost(std::make_unique<FreshKernelProcess>(WithALeak()));
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().front().kind, EventLog::StoreKind);
    EXPECT_NE(Rows().front().text.find(logFile + " is not a database"), std::string::npos)
        << Rows().front().text;
    AdvanceTo(kLeakAt + 1.0);
    EXPECT_TRUE(Shows({"Fault", kLeak})) << "the log goes on for this run";
    EXPECT_TRUE(AlarmShown());
    std::ifstream file(logFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), std::string(5000, 'x'))
        << "left as it was";
}

TEST_F(EventLogTest, TheLeaksLineAndTheRedAlarmAreDrawnByThePresentation) {
    QtPresentation presentation{session.Session(), QtPresentation::Options{.installHandlers = false}};
    StartTheHost(std::make_unique<FreshKernelProcess>(WithALeak()));
    AdvanceTo(kLeakAt + 1.0);
    // Brings the widgets up to date with the windows; needed again after each advance before a
    // widget is looked at.
    presentation.Synchronize();

    auto* tree =
        qobject_cast<QTreeWidget*>(presentation.WidgetOf(frame->EventLog()->Pane().List().GetSafeHwnd()));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible());
    const QList<QTreeWidgetItem*> found = tree->findItems(kLeak, Qt::MatchExactly, EventLogPane::TextColumn);
    // Only the raised row so far; the search goes by text alone, so the cleared row makes it 2 at
    // the end.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front()->text(EventLogPane::KindColumn), "Fault");
    EXPECT_EQ(tree->topLevelItemCount() - 1, tree->indexOfTopLevelItem(found.front())) << "the newest last";

    QWidget* banner = presentation.WidgetOf(frame->EventLog()->Banner().GetSafeHwnd());
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->isVisible());
    // A pixel close to the corner, to meet the banner's background rather than its lettering.
    EXPECT_EQ(banner->grab().toImage().pixelColor(2, 2), QColor(200, 0, 0));

    AdvanceTo(kLeakAt + kLeakFor + 1.0);
    presentation.Synchronize();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(tree->findItems(kLeak, Qt::MatchExactly, EventLogPane::TextColumn).size(), 2)
        << "raised and cleared";
}

} // namespace
