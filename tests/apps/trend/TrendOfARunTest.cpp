// The trend of a whole run of the simulated kernel, as the host receives it: the injection and the
// method's timed events marked, the CSV equal to the reports the status view received, and the mzML
// read back by an independent reader (pymzml) with the same points. A run the host loses sight of for
// a while is one run still; a run the kernel forgot while it was lost (it ended and started again) is
// recorded as aborted, with the communication error that hid its end.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/inletkernel/LcState.h"
#include "apps/orvantis/reports/StatusReportHook.h"
#include "apps/orvantis/trend/LiveTrendFeed.h"
#include "apps/orvantis/trend/TrendCsvFormat.h"
#include "apps/orvantis/trend/TrendEventPlan.h"
#include "apps/orvantis/trend/TrendExport.h"
#include "apps/orvantis/trend/TrendRecordReader.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Thirty seconds of the session's clock: the event at 0.2 minutes falls within the run and the one
// at 5 minutes does not.
constexpr float kRunMinutes = 0.5f;

// Joins a simulated kernel, a window in the status view's place, the hook on that window and the
// trend fed by it. The order of members matters: the path needs the folder, and the feed is built
// on the hook and is destroyed before it. The plan is read from the method file when the feed
// asks, so SaveMethod must come before the run starts.
class TrendOfARunTest : public ::testing::Test {
protected:
    void SetUp() override {
        InletKernelMessages::RegisterAll();
        ASSERT_TRUE(hook.Open());
        std::string error;
        ASSERT_TRUE(kernel.Open(error)) << error;
        ASSERT_TRUE(feed.Open());
        // The kernel learns of the status window last, when the hook and the feed are already
        // open, so reports it sends there from then on can be heard.
        ASSERT_EQ(Request(WM_INLETKERNEL_STATUSWINDOW, reinterpret_cast<WPARAM>(view.GetSafeHwnd())), 1);
    }
    LRESULT Request(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessage(kernel.GetSafeHwnd(), message, wParam, lParam);
    }
    // Writes the method to the path that both the kernel's run request and the event plan use, so
    // the two work from the same events.
    void SaveMethod() {
        CorvanMirelMethod method;
        method.pumpInitialCons->runTime = kRunMinutes;
        method.pumpInitialCons->percentB = 10.0f;
        for (const CCorvanMirelExternalEvent& event : events)
            method.eventTable->AddTableEntry(event);
        ASSERT_TRUE(method.SaveMethodToDiskFile(methodPath.c_str()));
    }
    // Takes the kernel through a complete run. The path travels as a global atom in lParam, and
    // the atom can be deleted straight after the request because SendMessage returns only when the
    // kernel has handled it. Half a minute is 30000 ms, and the 10000 added leave time for what
    // comes before and after.
    void RunMethod() {
        ASSERT_EQ(Request(WM_INLETKERNEL_SYSTEMON), 1);
        session.Advance(5000);
        const ATOM atom = GlobalAddAtom(methodPath.c_str());
        ASSERT_EQ(Request(WM_INLETKERNEL_METHODRUN, 0, atom), 1);
        GlobalDeleteAtom(atom);
        // The inject cycle, the run, and the end of the run.
        session.Advance(static_cast<DWORD>(kRunMinutes * 60000.0f) + 10000);
    }
    // Begins as RunMethod does but stops partway, so a test can disturb a run that is still going
    // on. The 15 seconds are less than the run's 30, and the last check makes sure that it has
    // begun and not ended.
    void StartTheRun() {
        ASSERT_EQ(Request(WM_INLETKERNEL_SYSTEMON), 1);
        session.Advance(5000);
        const ATOM atom = GlobalAddAtom(methodPath.c_str());
        ASSERT_EQ(Request(WM_INLETKERNEL_METHODRUN, 0, atom), 1);
        GlobalDeleteAtom(atom);
        // Past the inject cycle, into the run.
        session.Advance(15000);
        ASSERT_TRUE(feed.Recorder().IsRunUnderWay());
    }
    // What the host's watchdog sends the status view's window when the kernel is lost.
    void ReportTheKernelLost(const std::string& errorText) {
        // Fills in only the error and status fields. The run fields keep their defaults, so the
        // report tells nothing of the run that was going on.
        LcState lost;
        lost.error = 2;
        lost.errorText = errorText;
        lost.notReady = 0;
        lost.statusText = "Communication Error";
        // Sends through a publisher of the fixture's own, apart from the kernel's, but to the same
        // window, so the hook meets this report like any other.
        hostReport.SetStatusWindow(view.GetSafeHwnd());
        hostReport.Publish(lost, 0.0, KernelStatusPublisher::SystemRecord::Now);
    }
    // The instrument records the status view received while a run was under way.
    std::vector<TrendSample> ReportsOfTheRun() const {
        // Rebuilds the run from the messages the window recorded, without the recorder, which
        // makes it an independent measure for what the trend kept. Records that cannot be read are
        // left out.
        std::vector<TrendSample> run;
        for (const RecordingWindow::Received& received : view.MessagesOf(WM_COPYDATA))
            if (received.copyDataTag == instrumentDirect)
                if (const std::optional<TrendSample> sample = TrendRecordReader::Read(received.copyData))
                    if (sample->IsRunUnderWay())
                        run.push_back(*sample);
        return run;
    }

    TestSession session;
    TemporaryFolder folder;
    const std::string methodPath = folder.File("trend.mth");
    // One event at the initial time, one within the run and one beyond its end.
    const std::vector<CCorvanMirelExternalEvent> events = {
        {CCorvanMirelExternalEvent::initTime, EventVentValve, ActionVentToVent, 0.1f},
        {0.2f, EventSwitch1, ActionOn, 0.1f},
        {5.0f, EventSwitch1, ActionOff, 0.1f},
    };
    RecordingWindow view{"CorvanMirelStatusView", "Status"};
    StatusReportHook hook{[this] { return view.GetSafeHwnd(); }};
    InletKernelWindow kernel{KernelOptions{}};
    LiveTrendFeed feed{hook, [this] { return TrendEventPlan::FromMethodFile(methodPath); }};
    SessionLog hostLog;
    KernelStatusPublisher hostReport{KernelStatusPublisher::RecordChannel::DirectMessage, hostLog};
    const UINT instrumentDirect = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
};

// Composes the expected label from the event's own texts, so the test does not repeat their
// wording.
std::string Label(const CCorvanMirelExternalEvent& event) {
    return event.GetEventString().GetStdString() + " " + event.GetActionString().GetStdString();
}

// Both event markers must carry their planned times, the initial one as 0 and the other as exactly
// 0.2, whatever the time of the report that brought them out.
TEST_F(TrendOfARunTest, MarksTheInjectionAndTheTimedEventsThatFellDue) {
    SaveMethod();
    RunMethod();
    const TrendRecorder& recorder = feed.Recorder();
    EXPECT_EQ(recorder.RunNumber(), 1);
    EXPECT_FALSE(recorder.IsRunUnderWay());
    ASSERT_EQ(recorder.Markers().size(), 3u) << "the event at 5 minutes lies beyond the run";
    EXPECT_EQ(recorder.Markers()[0], (TrendMarker{TrendMarker::Kind::Injection, 0.0f, "Injection"}));
    EXPECT_EQ(recorder.Markers()[1], (TrendMarker{TrendMarker::Kind::TimedEvent, 0.0f, Label(events[0])}));
    EXPECT_EQ(recorder.Markers()[2], (TrendMarker{TrendMarker::Kind::TimedEvent, 0.2f, Label(events[1])}));
    ASSERT_FALSE(recorder.Samples().empty());
    // The last sample may lie up to 0.01 minutes, or 0.6 seconds, before the nominal end.
    EXPECT_GE(recorder.Samples().back().minutes, kRunMinutes - 0.01f);
}

TEST_F(TrendOfARunTest, TheCsvIsTheReportsTheStatusViewReceivedDuringTheRun) {
    SaveMethod();
    RunMethod();
    const std::vector<TrendSample> received = ReportsOfTheRun();
    // Keeps the comparison below from passing on two empty or nearly empty lists.
    ASSERT_GT(received.size(), 100u);
    EXPECT_EQ(feed.Recorder().Samples(), received);
    const std::string path = folder.File("run.csv");
    std::string error;
    ASSERT_TRUE(TrendExport::WriteCsv(feed.Recorder(), path, error)) << error;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The file must hold exactly the text made from the view's own messages, so the recorder is
    // not measured against itself.
    EXPECT_EQ(text.str(), TrendCsvFormat::Text(received));
}

TEST_F(TrendOfARunTest, AnIndependentReaderFindsTheSamePointsInTheMzml) {
    SaveMethod();
    RunMethod();
    std::string error;
    const std::string mzml = folder.File("run.mzML");
    const std::string csv = folder.File("run.csv");
    ASSERT_TRUE(TrendExport::WriteMzml(feed.Recorder(), mzml, error)) << error;
    ASSERT_TRUE(TrendExport::WriteCsv(feed.Recorder(), csv, error)) << error;
    // The reader runs as a separate program and gets both the mzML and the CSV. Its output goes to
    // files in the test's folder, which are read back so that a failure can show what it said.
    const ProgramRun read = ProgramRun::Run("/usr/bin/python3", {READ_TREND_MZML, mzml, csv},
                                            ProgramRun::IsolatedEnvironment(folder.Path(), {}),
                                            folder.File("reader.err"), folder.File("reader.out"));
    std::ifstream output(folder.File("reader.out"));
    std::stringstream said;
    said << output.rdbuf();
    EXPECT_EQ(read.exitCode, 0) << said.str() << read.errorOutput;
    // The number of points the reader names must be the number of samples recorded, so an exit
    // code of 0 alone is not enough.
    EXPECT_NE(said.str().find(std::to_string(feed.Recorder().Samples().size()) + " points"),
              std::string::npos)
        << said.str();
}

TEST_F(TrendOfARunTest, ARunTheHostLostSightOfForAWhileIsOneRunFromItsInjection) {
    SaveMethod();
    StartTheRun();
    // The kernel hangs, the host reports it lost, and it answers again.
    kernel.KillTimer(InletKernelWindow::TickTimer);
    ReportTheKernelLost("Communication Error: the inlet kernel does not answer");
    // Without its timer the kernel does not tick during these two seconds, while the session's
    // clock goes on.
    session.Advance(2000);
    kernel.SetTimer(InletKernelWindow::TickTimer, KernelOptions{}.tickMilliseconds, nullptr);
    // A full run's length is added to the 15 seconds already passed, so the run can end even
    // though it stood still for two.
    session.Advance(static_cast<DWORD>(kRunMinutes * 60000.0f));

    const TrendRecorder& recorder = feed.Recorder();
    // The loss report shows no run under way, yet it must neither end this run nor let the reports
    // after it open a second one.
    EXPECT_EQ(recorder.RunNumber(), 1);
    EXPECT_FALSE(recorder.IsRunUnderWay());
    EXPECT_EQ(recorder.AbortCause(), "");
    ASSERT_FALSE(recorder.Markers().empty());
    EXPECT_EQ(recorder.Markers().front().kind, TrendMarker::Kind::Injection);
    ASSERT_FALSE(recorder.Samples().empty());
    // The first sample must be from the first three seconds of the run. Had recording started
    // afresh after the loss, it would be much later.
    EXPECT_LT(recorder.Samples().front().minutes, 0.05f) << "the part before the loss is kept";
    EXPECT_GE(recorder.Samples().back().minutes, kRunMinutes - 0.01f);
    // The loss report's run time was left at its default, so keeping it as a sample in the middle
    // would break the rising order.
    EXPECT_TRUE(std::ranges::is_sorted(recorder.Samples(), {}, &TrendSample::minutes))
        << "the host's loss report is no point of the run";
}

TEST_F(TrendOfARunTest, ARunTheKernelForgotWhileItWasLostIsRecordedAsAbortedWithWhy) {
    SaveMethod();
    StartTheRun();
    const std::string ended = "Communication Error: the inlet kernel has ended";
    // Takes away the kernel's window and its run with it, unlike a stopped timer, after which the
    // same run goes on.
    kernel.DestroyWindow();
    ReportTheKernelLost(ended);
    // Started again, the kernel knows of no run.
    InletKernelWindow fresh{KernelOptions{}};
    std::string error;
    ASSERT_TRUE(fresh.Open(error)) << error;
    // Sent to the new kernel's window directly, because Request goes to the fixture's kernel,
    // whose window has been destroyed.
    ASSERT_EQ(::SendMessage(fresh.GetSafeHwnd(), WM_INLETKERNEL_STATUSWINDOW,
                            reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0),
              1);
    // Gives the new kernel time to report that it has no run. After the loss report, this is what
    // settles that the old run is over.
    session.Advance(1000);

    const TrendRecorder& recorder = feed.Recorder();
    EXPECT_EQ(recorder.RunNumber(), 1);
    EXPECT_FALSE(recorder.IsRunUnderWay());
    // The cause is the full error text of the loss report, not its shorter status text.
    EXPECT_EQ(recorder.AbortCause(), ended);
    ASSERT_FALSE(recorder.Samples().empty());
    ASSERT_FALSE(recorder.Markers().empty());
    // The abort is marked at the time of the last sample kept, the last moment the run was known
    // to be going on, and stands behind the other markers.
    EXPECT_EQ(
        recorder.Markers().back(),
        (TrendMarker{TrendMarker::Kind::Aborted, recorder.Samples().back().minutes, "Aborted: " + ended}));
    const std::string mzml = folder.File("aborted.mzML");
    ASSERT_TRUE(TrendExport::WriteMzml(recorder, mzml, error)) << error;
    std::ifstream file(mzml);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // The abort must reach the exported file as well, both as a named parameter and with its cause
    // in words.
    EXPECT_NE(text.find("<userParam name=\"run aborted\""), std::string::npos);
    EXPECT_NE(text.find("Aborted: " + ended), std::string::npos);
}

} // namespace
