// The hook on the status view's reports, and the trend fed from it: every report reaches the view
// unchanged with its answer returned, the trend hears the instrument records only, each once, and at a
// thousand reports a second keeps every one while redrawing a few times a second. Listeners may leave
// while told, and those that stay are told when the hook goes.

#include "apps/orvantis/reports/StatusReportHook.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/trend/LiveTrendFeed.h"
#include "apps/orvantis/trend/TrendRecordReader.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>

namespace {

// Copies the bytes of each record it is told of, so a test can compare them after the sender's
// buffer has gone. Several tests send a temporary record that lives only as long as the call.
struct CollectingListener : StatusReportListener {
    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override {
        records.emplace_back(record.begin(), record.end());
    }
    std::vector<std::vector<std::uint8_t>> records;
};

// Derives pressure and both percentages from the minutes, so records of different minutes differ
// in several fields at once. At 0.5 minutes the pressure is 1500.5, B is 20.5 and A is 79.5; the
// two percentages still add up to 100.
KernelStatusRecords::InstrumentRecord RunningRecord(float minutes) {
    LcState state;
    state.running = true;
    state.runMinutes = minutes;
    state.pressure = 1500.0f + minutes;
    state.flow = 0.005f;
    state.percentB = 20.0f + minutes;
    state.percentA = 80.0f - minutes;
    return KernelStatusRecords::Instrument(state);
}

// Members are destroyed in reverse order, so the hook goes before the listener, the view and the
// session it was used with. The hook finds its window through a lambda that reads target when
// called, which lets a test change the window after the hook was opened.
class StatusReportHookTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take an open hook
    // with one listener for granted.
    void SetUp() override {
        InletKernelMessages::RegisterAll();
        ASSERT_TRUE(hook.Open());
        hook.AddListener(&listener);
    }
    // SendMessage returns only after the view has handled the message, so the local structure and
    // the caller's bytes last long enough. The returned value is the view's answer, and 0x1234
    // stands in the sender's place for a test to look for.
    LRESULT SendCopyData(ULONG_PTR tag, std::span<const std::uint8_t> bytes) {
        COPYDATASTRUCT copyData;
        copyData.dwData = tag;
        copyData.cbData = static_cast<DWORD>(bytes.size());
        copyData.lpData = const_cast<std::uint8_t*>(bytes.data());
        return ::SendMessage(view.GetSafeHwnd(), WM_COPYDATA, 0x1234, reinterpret_cast<LPARAM>(&copyData));
    }

    TestSession session;
    RecordingWindow view{"CorvanMirelStatusView", "Status"};
    HWND target = view.GetSafeHwnd();
    // Made before the hook, so it is still there when the hook goes.
    CollectingListener listener;
    StatusReportHook hook{[this] { return target; }};
    // A registered message has one number per name for the whole session, so asking by name here
    // gives the same numbers as any other code that registers these names.
    const UINT instrument = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus");
    const UINT instrumentDirect = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
};

TEST_F(StatusReportHookTest, HandsEveryCopyDataReportOnUnchangedAndTellsOfInstrumentRecordsOnly) {
    view.Answer(WM_COPYDATA, 7);
    const KernelStatusRecords::InstrumentRecord record = RunningRecord(0.5f);
    const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(LcState{});
    struct Case {
        ULONG_PTR tag;
        std::span<const std::uint8_t> bytes;
        bool told;
    };
    // The last case sends a good instrument record under a foreign tag. The tag therefore has to
    // decide whether the listener is told, not the look of the bytes.
    const std::vector<Case> cases = {
        {instrumentDirect, record, true},
        {instrument, record, true},
        {WM_INLETKERNEL_SYSTEMSTATUS, system, false},
        {0x4242, record, false},
    };
    for (const Case& c : cases) {
        // Both sides are emptied for each case, so the last message and the record count below
        // belong to this case alone.
        view.Clear();
        listener.records.clear();
        EXPECT_EQ(SendCopyData(c.tag, c.bytes), 7) << "the view's answer, tag " << c.tag;
        const RecordingWindow::Received* got = view.Last(WM_COPYDATA);
        ASSERT_NE(got, nullptr) << "tag " << c.tag;
        EXPECT_EQ(got->wParam, 0x1234u) << "the sender stays named";
        EXPECT_EQ(got->copyDataTag, c.tag);
        EXPECT_TRUE(std::ranges::equal(got->copyData, c.bytes));
        ASSERT_EQ(listener.records.size(), c.told ? 1u : 0u) << "tag " << c.tag;
        if (c.told) {
            EXPECT_TRUE(std::ranges::equal(listener.records[0], c.bytes));
        }
    }
}

// A direct message carries only an address in lParam and no length, so the listener must still be
// given a record of the full size. The view has to receive the very same address, not that of a
// copy.
TEST_F(StatusReportHookTest, HandsDirectMessagesOnWithTheirRecord) {
    const KernelStatusRecords::InstrumentRecord record = RunningRecord(0.25f);
    view.Answer(instrumentDirect, 1);
    EXPECT_EQ(::SendMessage(view.GetSafeHwnd(), instrumentDirect, 0, reinterpret_cast<LPARAM>(record.data())),
              1);
    ASSERT_NE(view.Last(instrumentDirect), nullptr);
    EXPECT_EQ(view.Last(instrumentDirect)->lParam, reinterpret_cast<LPARAM>(record.data()));
    ASSERT_EQ(listener.records.size(), 1u);
    EXPECT_TRUE(std::ranges::equal(listener.records[0], record));
    const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(LcState{});
    ::SendMessage(view.GetSafeHwnd(), WM_INLETKERNEL_SYSTEMSTATUS, 0,
                  reinterpret_cast<LPARAM>(system.data()));
    EXPECT_EQ(view.Count(WM_INLETKERNEL_SYSTEMSTATUS), 1);
    EXPECT_EQ(listener.records.size(), 1u) << "a system record is no instrument record";
}

TEST_F(StatusReportHookTest, AReportToAWindowThatIsNotTheViewIsNotHeard) {
    view.Answer(WM_COPYDATA, 7);
    // The lambda now names no window, while the view is still there. The report must pass to the
    // view and bring back its answer, yet reach no listener.
    target = nullptr;
    EXPECT_EQ(SendCopyData(instrumentDirect, RunningRecord(0.0f)), 7);
    EXPECT_EQ(listener.records.size(), 0u);
    EXPECT_EQ(view.Count(WM_COPYDATA), 1);
}

// As the status view does: a copy-data report's record sent on to itself, by its message table.
class UnwrappingView : public CWnd {
public:
    // The table has CWnd's table as its base, so messages other than WM_COPYDATA are looked up
    // there.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {On<WM_COPYDATA>(&UnwrappingView::OnCopyData)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The inner SendMessage is handled completely before this handler returns. The hook therefore
    // meets the direct message while the copy-data message is still in progress, and the record's
    // address is still good because the first sender is waiting.
    BOOL OnCopyData(CWnd*, COPYDATASTRUCT* copyData) {
        SendMessage(static_cast<UINT>(copyData->dwData), 0, reinterpret_cast<LPARAM>(copyData->lpData));
        return TRUE;
    }
};

// The status view sends itself the record a copy-data report carries: still one report.
TEST_F(StatusReportHookTest, ARecordTheViewUnwrapsIsHeardOnceAsAreTheDirectOnesAfterIt) {
    UnwrappingView unwrapping;
    ASSERT_TRUE(unwrapping.CreateEx(0, nullptr, "status", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    target = unwrapping.GetSafeHwnd();
    const KernelStatusRecords::InstrumentRecord first = RunningRecord(0.25f);
    const KernelStatusRecords::InstrumentRecord second = RunningRecord(0.5f);
    COPYDATASTRUCT copyData{instrumentDirect, static_cast<DWORD>(first.size()),
                            const_cast<std::uint8_t*>(first.data())};
    // This one call brings two messages to the window, the copy-data report and the direct message
    // nested in it, both with the first record. The message sent next stands alone and must be
    // heard, so the total is two and not three or one.
    EXPECT_EQ(::SendMessage(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)), TRUE);
    ::SendMessage(target, instrument, 0, reinterpret_cast<LPARAM>(second.data()));
    ASSERT_EQ(listener.records.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(listener.records[0], first));
    EXPECT_TRUE(std::ranges::equal(listener.records[1], second));
}

// Leaves the hook while it is told, or is told the hook went.
struct LeavingListener : StatusReportListener {
    // Counts before leaving, so the report during which it leaves is included. With no hook set it
    // stays and only counts.
    void InstrumentRecordArrived(std::span<const std::uint8_t>) override {
        ++told;
        if (hook != nullptr)
            hook->RemoveListener(this);
    }
    void HookGone() override { gone = true; }
    StatusReportHook* hook = nullptr;
    int told = 0;
    bool gone = false;
};

// The collecting listener is removed and added again so that it comes after the leaving one, which
// then drops out while another listener is still to be told. Of two reports the leaving listener
// hears one and the other hears both, although it was added twice.
TEST_F(StatusReportHookTest, AListenerMayLeaveWhileToldAndTheOthersAreStillTold) {
    LeavingListener leaving;
    leaving.hook = &hook;
    hook.RemoveListener(&listener);
    hook.AddListener(&leaving);
    hook.AddListener(&listener);
    hook.AddListener(&listener);
    for (int report = 0; report < 2; ++report)
        SendCopyData(instrumentDirect, RunningRecord(0.0f));
    EXPECT_EQ(leaving.told, 1);
    EXPECT_EQ(listener.records.size(), 2u) << "told once a report, however often it was added";
    EXPECT_FALSE(leaving.gone);
}

// The inner block ends the second hook's life while both listeners still exist. Only the one still
// on its list may hear of it.
TEST_F(StatusReportHookTest, ListenersThatStayAreToldWhenTheHookGoes) {
    LeavingListener staying;
    LeavingListener left;
    {
        StatusReportHook shortLived{[this] { return target; }};
        ASSERT_TRUE(shortLived.Open());
        shortLived.AddListener(&staying);
        shortLived.AddListener(&left);
        shortLived.RemoveListener(&left);
    }
    EXPECT_TRUE(staying.gone);
    EXPECT_FALSE(left.gone) << "a listener that left is not told";
}

// Sends 3000 reports, one per millisecond of the session's clock, and compares what the trend kept
// with what the view received. The feed is local to the test, so it goes before the fixture's hook
// does.
TEST_F(StatusReportHookTest, TheTrendKeepsEveryOneOfAThousandReportsASecondAndRedrawsAFewTimes) {
    hook.RemoveListener(&listener);
    LiveTrendFeed feed(hook, {});
    int redraws = 0;
    std::size_t drawn = 0;
    // Notes how many samples there were at each redraw, so that drawn ends up as what the latest
    // redraw could show.
    feed.SetRedraw([&] {
        ++redraws;
        drawn = feed.Recorder().Samples().size();
    });
    ASSERT_TRUE(feed.Open());
    constexpr int kSeconds = 3;
    constexpr int kReports = kSeconds * 1000;
    for (int report = 0; report < kReports; ++report) {
        // The run time follows the clock: report 1500 comes after 1.5 seconds and carries 0.025
        // minutes.
        SendCopyData(instrumentDirect, RunningRecord(static_cast<float>(report) / 60000.0f));
        session.Advance(1);
    }
    // The number of whole redraw periods in the three seconds is the upper limit. One fewer is
    // accepted, as the last period may not have ended within the loop.
    const int most = kSeconds * 1000 / static_cast<int>(TrendRedrawPacer::RedrawPeriod);
    EXPECT_LE(redraws, most);
    EXPECT_GE(redraws, most - 1);
    EXPECT_EQ(drawn, static_cast<std::size_t>(kReports)) << "the last redraw saw the last report";
    const std::vector<TrendSample>& kept = feed.Recorder().Samples();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kReports)) << "no report lost";
    const std::vector<RecordingWindow::Received> delivered = view.MessagesOf(WM_COPYDATA);
    ASSERT_EQ(delivered.size(), kept.size());
    // Reads each message the view received and compares it with the sample at the same place, so a
    // lost, doubled or swapped report would show at its index.
    for (std::size_t at = 0; at < kept.size(); ++at)
        ASSERT_EQ(TrendRecordReader::Read(delivered[at].copyData), kept[at]) << "report " << at;
    // Four more periods pass without a report, and the pacer's own count must still equal the
    // redraws counted by the callback.
    session.Advance(TrendRedrawPacer::RedrawPeriod * 4);
    EXPECT_EQ(feed.Pacer().Redraws(), redraws) << "nothing new, nothing drawn";
}

// Only the first 100 bytes of the record are sent. The feed is never opened here, yet it must
// count the record as refused and keep no sample.
TEST_F(StatusReportHookTest, TheTrendCountsARecordItCannotRead) {
    LiveTrendFeed feed(hook, {});
    const KernelStatusRecords::InstrumentRecord record = RunningRecord(0.1f);
    SendCopyData(instrumentDirect, std::span(record).first(100));
    EXPECT_EQ(feed.Recorder().Refused(), 1u);
    EXPECT_TRUE(feed.Recorder().Samples().empty());
    EXPECT_EQ(view.Count(WM_COPYDATA), 1) << "the view decides for itself";
}

} // namespace
