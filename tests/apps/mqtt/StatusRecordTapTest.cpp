// The publisher's tap on the status relay: the view behind the relay gets and answers every report as
// before, and each instrument record reaches the publisher's side as a snapshot of the record's
// values with the shared error and not-ready states.

#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/relay/StatusReportRelay.h"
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

const RegisteredMessageNumber kDirect("Brenmar_CorvanMirel_ExtraStatus_Direct");
const RegisteredMessageNumber kStatus("Brenmar_CorvanMirel_ExtraStatus");

class StatusRecordTapTest : public ::testing::Test {
protected:
    StatusRecordTapTest() {
        InletKernelMessages::RegisterAll();
        EXPECT_TRUE(relay_.Open());
        state_.pressure = 1234.0f;
        state_.pumpOn = true;
        state_.solventSelectValve = 3;
        record_ = KernelStatusRecords::Instrument(state_);
    }
    LRESULT SendDirect(UINT message, LPARAM record) {
        return ::SendMessage(relay_.GetSafeHwnd(), message, 0, record);
    }
    LRESULT SendCopyData(UINT message, std::span<const std::uint8_t> bytes) {
        COPYDATASTRUCT copy{};
        copy.dwData = message;
        copy.cbData = static_cast<DWORD>(bytes.size());
        copy.lpData = const_cast<std::uint8_t*>(bytes.data());
        return ::SendMessage(relay_.GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    LPARAM Record() const { return reinterpret_cast<LPARAM>(record_.data()); }

    TestSession session_;
    RecordingWindow view_{"StatusView", "status"};
    StatusReportRelay relay_{[this] { return view_.GetSafeHwnd(); }};
    LcState state_;
    KernelStatusRecords::InstrumentRecord record_{};
    std::vector<InstrumentSnapshot> taken_;
    StatusRecordTap tap_{[this](const InstrumentSnapshot& s) { taken_.push_back(s); }};
};

TEST_F(StatusRecordTapTest, TheViewAnswersAsBeforeAndEveryRecordReachesTheSnapshot) {
    tap_.Listen(&relay_);
    OrvStatusSetInt(OrvStatusItems::ErrorState, 2);
    OrvStatusSetString(OrvStatusItems::ErrorText, "Leak detected");
    OrvStatusSetInt(OrvStatusItems::NotReadyState, 1);
    struct Case {
        const char* name;
        UINT received; // the message the view gets
        LRESULT answer;
        std::function<LRESULT()> send;
    };
    const std::vector<Case> cases = {
        {"direct", kDirect, 1, [this] { return SendDirect(kDirect, Record()); }},
        {"status", kStatus, 1, [this] { return SendDirect(kStatus, Record()); }},
        {"refused by the view", kDirect, 0, [this] { return SendDirect(kDirect, Record()); }},
        {"copy-data direct", WM_COPYDATA, TRUE, [this] { return SendCopyData(kDirect, record_); }},
        {"copy-data status", WM_COPYDATA, 5, [this] { return SendCopyData(kStatus, record_); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view_.Clear();
        taken_.clear();
        view_.Answer(c.received, c.answer);
        EXPECT_EQ(c.send(), c.answer) << "the view's own answer";
        EXPECT_EQ(view_.Count(c.received), 1);
        ASSERT_EQ(taken_.size(), 1u);
        EXPECT_FLOAT_EQ(taken_[0].pressure, 1234.0f);
        EXPECT_TRUE(taken_[0].pumpOn);
        EXPECT_EQ(taken_[0].solventSelectValve, 3);
        EXPECT_EQ(taken_[0].error.word, 2) << "as the status view shows it, from the shared items";
        EXPECT_EQ(taken_[0].error.text, "Leak detected");
        EXPECT_EQ(taken_[0].notReady.word, 1);
    }
}

TEST_F(StatusRecordTapTest, NoSnapshotOfAnEmptyOrShortRecordOrOfTheSystemRecord) {
    tap_.Listen(&relay_);
    const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(state_);
    view_.Answer(kDirect, 1);
    EXPECT_EQ(SendDirect(kDirect, 0), 1);
    EXPECT_EQ(SendCopyData(kDirect, std::span(record_).first(100)), 0);
    EXPECT_EQ(SendCopyData(WM_INLETKERNEL_SYSTEMSTATUS, system), 0);
    EXPECT_EQ(SendDirect(WM_INLETKERNEL_SYSTEMSTATUS, reinterpret_cast<LPARAM>(system.data())), 0);
    EXPECT_TRUE(taken_.empty());
    EXPECT_EQ(view_.Count(kDirect), 1);
    EXPECT_EQ(view_.Count(WM_COPYDATA), 2) << "the view gets them all the same";
    EXPECT_EQ(view_.Count(WM_INLETKERNEL_SYSTEMSTATUS), 1);
}

TEST_F(StatusRecordTapTest, ListensOnTheRelayItIsGivenOnly) {
    StatusReportRelay other{[this] { return view_.GetSafeHwnd(); }};
    ASSERT_TRUE(other.Open());
    tap_.Listen(&relay_);
    tap_.Listen(&other);
    SendDirect(kDirect, Record());
    EXPECT_TRUE(taken_.empty()) << "the relay before is left";
    ::SendMessage(other.GetSafeHwnd(), kDirect, 0, Record());
    EXPECT_EQ(taken_.size(), 1u);
    tap_.Listen(nullptr);
    ::SendMessage(other.GetSafeHwnd(), kDirect, 0, Record());
    EXPECT_EQ(taken_.size(), 1u);
    EXPECT_EQ(view_.Count(kDirect), 3) << "the view keeps getting the reports";
}

TEST_F(StatusRecordTapTest, ATapThatOutlivesItsRelayGoesSafely) {
    auto tap =
        std::make_unique<StatusRecordTap>([this](const InstrumentSnapshot& s) { taken_.push_back(s); });
    {
        StatusReportRelay shortLived{[this] { return view_.GetSafeHwnd(); }};
        ASSERT_TRUE(shortLived.Open());
        tap->Listen(&shortLived);
        ::SendMessage(shortLived.GetSafeHwnd(), kDirect, 0, Record());
    }
    EXPECT_EQ(taken_.size(), 1u);
    tap->Listen(&relay_);
    SendDirect(kDirect, Record());
    EXPECT_EQ(taken_.size(), 2u) << "and it can listen again";
    tap.reset();
    SendDirect(kDirect, Record());
    EXPECT_EQ(taken_.size(), 2u) << "a tap that went is no longer told";
}

} // namespace
