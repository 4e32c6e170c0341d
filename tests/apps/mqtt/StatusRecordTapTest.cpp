// The publisher's tap on the hook on the status reports: the view gets and answers every report as
// before, and each instrument record reaches the publisher's side as a snapshot of the record's
// values with the shared error and not-ready states.

#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/reports/StatusReportHook.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/RegisteredMessageNumber.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The fixture packs one instrument record from known state values and sends it to a recording
// window by pointer or as WM_COPYDATA. An open StatusReportHook on that window passes the reports
// to a StatusRecordTap, whose callback collects the snapshots in m_taken. Each test calls Listen
// first, then sends, and compares the view's answer, the view's message count and the snapshots.
// SendMessage returns only once the window has answered, so the results can be checked straight
// after it.
const RegisteredMessageNumber kDirect("Brenmar_CorvanMirel_ExtraStatus_Direct");
const RegisteredMessageNumber kStatus("Brenmar_CorvanMirel_ExtraStatus");

// The order of the members matters: the hook's function reads m_view, and the tap's function
// writes to m_taken. Declared last, m_tap is destroyed first, while the hook and the vector still
// exist.
class StatusRecordTapTest : public ::testing::Test {
protected:
    StatusRecordTapTest() {
        InletKernelMessages::RegisterAll();
        EXPECT_TRUE(m_hook.Open());
        m_state.pressure = 1234.0f;
        m_state.pumpOn = true;
        m_state.solventSelectValve = 3;
        // Packed once here, after the values are set; a test that changes m_state later must pack
        // the record again.
        m_record = KernelStatusRecords::Instrument(m_state);
    }
    LRESULT SendDirect(UINT message, LPARAM record) {
        return ::SendMessage(m_view.GetSafeHwnd(), message, 0, record);
    }
    // Unlike the direct message, this form carries a length, so a record cut short can be told
    // from a whole one. The message number travels in dwData.
    LRESULT SendCopyData(UINT message, std::span<const std::uint8_t> bytes) {
        COPYDATASTRUCT copy{};
        copy.dwData = message;
        copy.cbData = static_cast<DWORD>(bytes.size());
        copy.lpData = const_cast<std::uint8_t*>(bytes.data());
        return ::SendMessage(m_view.GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    LPARAM Record() const { return reinterpret_cast<LPARAM>(m_record.data()); }

    TestSession m_session;
    RecordingWindow m_view{"StatusView", "status"};
    StatusReportHook m_hook{[this] { return m_view.GetSafeHwnd(); }};
    LcState m_state;
    KernelStatusRecords::InstrumentRecord m_record{};
    std::vector<InstrumentSnapshot> m_taken;
    StatusRecordTap m_tap{[this](const InstrumentSnapshot& s) { m_taken.push_back(s); }};
};

TEST_F(StatusRecordTapTest, TheViewAnswersAsBeforeAndEveryRecordReachesTheSnapshot) {
    m_tap.Listen(&m_hook);
    // The record is packed from a state with no error set, so the 2, the text and the 1 expected
    // below can only come from these shared items.
    OrvStatusSetInt(OrvStatusItems::ErrorState, 2);
    OrvStatusSetString(OrvStatusItems::ErrorText, "Leak detected");
    OrvStatusSetInt(OrvStatusItems::NotReadyState, 1);
    struct Case {
        const char* name;
        UINT received; // the message the view gets
        LRESULT answer;
        std::function<LRESULT()> send;
    };
    // An answer of 0 shows that a refusal by the view does not keep the record from the tap, and 5
    // that the answer comes back unchanged rather than as plain TRUE.
    const std::vector<Case> cases = {
        {"direct", kDirect, 1, [this] { return SendDirect(kDirect, Record()); }},
        {"status", kStatus, 1, [this] { return SendDirect(kStatus, Record()); }},
        {"refused by the view", kDirect, 0, [this] { return SendDirect(kDirect, Record()); }},
        {"copy-data direct", WM_COPYDATA, TRUE, [this] { return SendCopyData(kDirect, m_record); }},
        {"copy-data status", WM_COPYDATA, 5, [this] { return SendCopyData(kStatus, m_record); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the counts of 1 below belong to this case alone.
        m_view.Clear();
        m_taken.clear();
        m_view.Answer(c.received, c.answer);
        EXPECT_EQ(c.send(), c.answer) << "the view's own answer";
        EXPECT_EQ(m_view.Count(c.received), 1);
        ASSERT_EQ(m_taken.size(), 1u);
        EXPECT_FLOAT_EQ(m_taken[0].pressure, 1234.0f);
        EXPECT_TRUE(m_taken[0].pumpOn);
        EXPECT_EQ(m_taken[0].solventSelectValve, 3);
        EXPECT_EQ(m_taken[0].error.word, 2) << "as the status view shows it, from the shared items";
        EXPECT_EQ(m_taken[0].error.text, "Leak detected");
        EXPECT_EQ(m_taken[0].notReady.word, 1);
    }
}

TEST_F(StatusRecordTapTest, NoSnapshotOfAnEmptyOrShortRecordOrOfTheSystemRecord) {
    m_tap.Listen(&m_hook);
    const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(m_state);
    m_view.Answer(kDirect, 1);
    EXPECT_EQ(SendDirect(kDirect, 0), 1);
    // The first 100 bytes of an otherwise good record: only the length is wrong.
    EXPECT_EQ(SendCopyData(kDirect, std::span(m_record).first(100)), 0);
    EXPECT_EQ(SendCopyData(WM_INLETKERNEL_SYSTEMSTATUS, system), 0);
    EXPECT_EQ(SendDirect(WM_INLETKERNEL_SYSTEMSTATUS, reinterpret_cast<LPARAM>(system.data())), 0);
    EXPECT_TRUE(m_taken.empty());
    EXPECT_EQ(m_view.Count(kDirect), 1);
    // The short record and the system record both came as WM_COPYDATA.
    EXPECT_EQ(m_view.Count(WM_COPYDATA), 2) << "the view gets them all the same";
    EXPECT_EQ(m_view.Count(WM_INLETKERNEL_SYSTEMSTATUS), 1);
}

TEST_F(StatusRecordTapTest, ListensOnTheHookItIsGivenOnly) {
    RecordingWindow otherView{"StatusView", "other status"};
    StatusReportHook other{[&otherView] { return otherView.GetSafeHwnd(); }};
    ASSERT_TRUE(other.Open());
    m_tap.Listen(&m_hook);
    // A second Listen replaces the first instead of adding to it, so the next report to m_view
    // yields no snapshot.
    m_tap.Listen(&other);
    SendDirect(kDirect, Record());
    EXPECT_TRUE(m_taken.empty()) << "the hook before is left";
    ::SendMessage(otherView.GetSafeHwnd(), kDirect, 0, Record());
    EXPECT_EQ(m_taken.size(), 1u);
    m_tap.Listen(nullptr);
    ::SendMessage(otherView.GetSafeHwnd(), kDirect, 0, Record());
    EXPECT_EQ(m_taken.size(), 1u);
    // One report went to m_view and two to the other view, the last of them after the tap had
    // stopped listening.
    EXPECT_EQ(m_view.Count(kDirect) + otherView.Count(kDirect), 3) << "the views keep getting the reports";
}

TEST_F(StatusRecordTapTest, ATapThatOutlivesItsHookGoesSafely) {
    // Held by pointer so that the test can end the tap before the fixture's hook goes.
    auto tap =
        std::make_unique<StatusRecordTap>([this](const InstrumentSnapshot& s) { m_taken.push_back(s); });
    {
        // A second hook on the same view, destroyed at the end of this block while the tap is
        // still listening on it.
        StatusReportHook shortLived{[this] { return m_view.GetSafeHwnd(); }};
        ASSERT_TRUE(shortLived.Open());
        tap->Listen(&shortLived);
        ::SendMessage(m_view.GetSafeHwnd(), kDirect, 0, Record());
    }
    EXPECT_EQ(m_taken.size(), 1u);
    tap->Listen(&m_hook);
    SendDirect(kDirect, Record());
    EXPECT_EQ(m_taken.size(), 2u) << "and it can listen again";
    tap.reset();
    SendDirect(kDirect, Record());
    EXPECT_EQ(m_taken.size(), 2u) << "a tap that went is no longer told";
}

} // namespace
