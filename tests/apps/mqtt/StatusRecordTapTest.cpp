// The tap on the status view's window: the view gets and answers every message as before, and the
// records it took reach the publisher's side, with the shared error and not-ready states.

#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "host/inlet/RegisteredMessageNumber.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>

namespace {

const RegisteredMessageNumber kDirect("Brenmar_CorvanMirel_ExtraStatus_Direct");
const RegisteredMessageNumber kStatus("Brenmar_CorvanMirel_ExtraStatus");

class StatusRecordTapTest : public ::testing::Test {
protected:
    StatusRecordTapTest() {
        state_.pressure = 1234.0f;
        state_.pumpOn = true;
        record_ = KernelStatusRecords::Instrument(state_);
        view_->Answer(kDirect, 1);
        view_->Answer(kStatus, 1);
    }
    LRESULT SendRecord(UINT message) {
        return ::SendMessage(view_->GetSafeHwnd(), message, 0, reinterpret_cast<LPARAM>(record_.data()));
    }

    TestSession session_;
    std::unique_ptr<RecordingWindow> view_ = std::make_unique<RecordingWindow>("StatusView", "status");
    LcState state_;
    KernelStatusRecords::InstrumentRecord record_{};
    std::vector<InstrumentSnapshot> taken_;
    StatusRecordTap tap_{[this](const InstrumentSnapshot& s) { taken_.push_back(s); }};
};

TEST_F(StatusRecordTapTest, TheViewAnswersAsBeforeAndTheRecordItTookIsPassedOn) {
    tap_.Follow(view_->GetSafeHwnd());
    OrvStatusSetInt(OrvStatusItems::ErrorState, 2);
    OrvStatusSetString(OrvStatusItems::ErrorText, "Leak detected");
    OrvStatusSetInt(OrvStatusItems::NotReadyState, 1);
    for (const UINT message : {UINT(kDirect), UINT(kStatus)})
        EXPECT_EQ(SendRecord(message), 1);
    EXPECT_EQ(view_->Count(kDirect), 1);
    EXPECT_EQ(view_->Count(kStatus), 1);
    ASSERT_EQ(taken_.size(), 2u);
    EXPECT_FLOAT_EQ(taken_[0].pressure, 1234.0f);
    EXPECT_TRUE(taken_[0].pumpOn);
    EXPECT_EQ(taken_[0].error.word, 2) << "as the status view shows it, from the shared items";
    EXPECT_EQ(taken_[0].error.text, "Leak detected");
    EXPECT_EQ(taken_[0].notReady.word, 1);
}

TEST_F(StatusRecordTapTest, ARecordTheViewRefusedOrAnEmptyOneIsNotPassedOn) {
    tap_.Follow(view_->GetSafeHwnd());
    view_->Answer(kDirect, 0);
    EXPECT_EQ(SendRecord(kDirect), 0);
    view_->Answer(kDirect, 1);
    EXPECT_EQ(::SendMessage(view_->GetSafeHwnd(), kDirect, 0, 0), 1);
    EXPECT_TRUE(taken_.empty());
    EXPECT_EQ(view_->Count(kDirect), 2);
}

TEST_F(StatusRecordTapTest, ACopyDataRecordIsTakenOnceWhenTheViewUnwrapsIt) {
    view_->OnReceive(WM_COPYDATA, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        ::SendMessage(view_->GetSafeHwnd(), static_cast<UINT>(copy->dwData), wParam,
                      reinterpret_cast<LPARAM>(copy->lpData));
        return TRUE;
    });
    tap_.Follow(view_->GetSafeHwnd());
    COPYDATASTRUCT copy{};
    copy.dwData = kDirect;
    copy.cbData = static_cast<DWORD>(record_.size());
    copy.lpData = record_.data();
    EXPECT_EQ(::SendMessage(view_->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), TRUE);
    EXPECT_EQ(taken_.size(), 1u);
}

TEST_F(StatusRecordTapTest, AReplacedViewIsFollowedAndTheGoneOneLeavesNothingBehind) {
    tap_.Follow(view_->GetSafeHwnd());
    view_.reset();
    EXPECT_EQ(tap_.Tapped(), nullptr);
    view_ = std::make_unique<RecordingWindow>("StatusView", "status");
    view_->Answer(kDirect, 1);
    tap_.Follow(view_->GetSafeHwnd());
    EXPECT_EQ(SendRecord(kDirect), 1);
    EXPECT_EQ(taken_.size(), 1u);
    tap_.Follow(nullptr);
    EXPECT_EQ(SendRecord(kDirect), 1) << "the view keeps working untapped";
    EXPECT_EQ(taken_.size(), 1u);
    EXPECT_EQ(view_->Count(kDirect), 2);
}

} // namespace
