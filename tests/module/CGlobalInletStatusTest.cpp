// Reads of the status block through CGlobalInletStatus, item by item, and what a failed read gives.

#include "status/CGlobalInletStatus.h"

#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "platform/testing/TestSession.h"
#include "tests/module/StartedModule.h"
#include "tests/support/InterruptedWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Layout = GlobalStatusInletLayout;

// Pairs a float item with a value to write and the method that must return it, so that the same
// table serves the tests with and without a published block. std::function accepts a pointer to a
// const member function and calls it on the status object it is given.
struct RealRead {
    int item;
    float value;
    std::function<float(const CGlobalInletStatus&)> read;
};

// The values all differ, so a method that read another item of this table would fail. Each is
// exact in a float, which allows the comparison for equality.
const RealRead RealReads[] = {
    {Layout::PumpPressure, 1234.5f, &CGlobalInletStatus::GetPumpPressure},
    {Layout::AuxiliaryPumpPressure, 321.25f, &CGlobalInletStatus::GetAuxPumpPressure},
    {Layout::PumpFlow, 0.5f, &CGlobalInletStatus::GetPumpFlow},
    {Layout::AuxiliaryPumpFlow, 0.125f, &CGlobalInletStatus::GetAuxPumpFlow},
    {Layout::PercentA, 60.0f, &CGlobalInletStatus::GetPercentA},
    {Layout::PercentB, 30.0f, &CGlobalInletStatus::GetPercentB},
    {Layout::PercentC, 10.0f, &CGlobalInletStatus::GetPercentC},
    {Layout::RunTime, 12.75f, &CGlobalInletStatus::GetRunTime},
};

struct IntegerRead {
    int item;
    int value;
    std::function<int(const CGlobalInletStatus&)> read;
};

// Different values again, so that two swapped methods would be noticed.
const IntegerRead IntegerReads[] = {
    {Layout::ErrorState, 2, &CGlobalInletStatus::GetErrorState},
    {Layout::NotReadyState, 1, &CGlobalInletStatus::GetNotReadyState},
};

struct TextRead {
    int item;
    const char* value;
    std::function<CString(const CGlobalInletStatus&)> read;
};

const TextRead TextReads[] = {
    {Layout::ErrorText, "Communication Error", &CGlobalInletStatus::GetErrorText},
    {Layout::NotReadyText, "Column oven not at temperature", &CGlobalInletStatus::GetNotReadyText},
    {Layout::GeneralStatusText, "Running gradient", &CGlobalInletStatus::GetGeneralStatusText},
};

class GlobalInletStatusTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the module starts inside the
    // session and is shut down before the session ends.
    TestSession session;
    StartedModule module;
};

TEST_F(GlobalInletStatusTest, EachReadGivesItsOwnItem) {
    GlobalStatusInletWriter writer;
    ASSERT_TRUE(writer.IsPublished()) << writer.LastError();
    // All items are written before the first is read, so a write that landed in another item's
    // place would also show.
    for (const RealRead& r : RealReads)
        ASSERT_TRUE(writer.SetFloat(r.item, r.value)) << r.item;
    for (const IntegerRead& r : IntegerReads)
        ASSERT_TRUE(writer.SetInteger(r.item, r.value)) << r.item;
    for (const TextRead& r : TextReads)
        ASSERT_TRUE(writer.SetText(r.item, r.value)) << r.item;
    // Neighbours that are declared but never read must not leak into the reads.
    writer.SetFloat(9, -1.0f);
    writer.SetFloat(10, -2.0f);
    writer.SetText(5, "spare");

    const CGlobalInletStatus status;
    for (const RealRead& r : RealReads)
        EXPECT_EQ(r.read(status), r.value) << "item " << r.item;
    for (const IntegerRead& r : IntegerReads)
        EXPECT_EQ(r.read(status), r.value) << "item " << r.item;
    for (const TextRead& r : TextReads)
        EXPECT_EQ(r.read(status).GetStdString(), r.value) << "item " << r.item;
}

TEST_F(GlobalInletStatusTest, ReadsWithoutAPublishedBlockGiveZeroAndEmpty) {
    // The module is started but nothing is published. The methods return a plain value with no
    // success flag, so a caller cannot tell a failed read from an item that really holds zero or
    // an empty text.
    const CGlobalInletStatus status;
    for (const RealRead& r : RealReads)
        EXPECT_EQ(r.read(status), 0.0f) << "item " << r.item;
    for (const IntegerRead& r : IntegerReads)
        EXPECT_EQ(r.read(status), 0) << "item " << r.item;
    for (const TextRead& r : TextReads)
        EXPECT_TRUE(r.read(status).IsEmpty()) << "item " << r.item;
}

TEST_F(GlobalInletStatusTest, ReadsAfterTheInletKernelHasGoneGiveZeroAndEmpty) {
    {
        // The writer lives in this inner scope, and its end removes the block. The check inside
        // the scope proves that the value could be read before, so the zero afterwards is due to
        // the writer's end.
        GlobalStatusInletWriter writer;
        writer.SetInteger(Layout::ErrorState, 1);
        writer.SetText(Layout::ErrorText, "none");
        ASSERT_EQ(CGlobalInletStatus().GetErrorState(), 1);
    }
    EXPECT_EQ(CGlobalInletStatus().GetErrorState(), 0);
    EXPECT_TRUE(CGlobalInletStatus().GetErrorText().IsEmpty());
}

TEST_F(GlobalInletStatusTest, TextsHoldUpTo255Characters) {
    GlobalStatusInletWriter writer;
    const std::string full(255, 'x');
    // The first text is exactly at the limit and must come back whole; the second is 145
    // characters over it and must lose its end.
    writer.SetText(Layout::ErrorText, full.c_str());
    writer.SetText(Layout::NotReadyText, std::string(400, 'y').c_str());

    EXPECT_EQ(CGlobalInletStatus().GetErrorText().GetStdString(), full);
    EXPECT_EQ(CGlobalInletStatus().GetNotReadyText().GetStdString(), std::string(255, 'y'));
}

TEST_F(GlobalInletStatusTest, AKernelKilledMidWriteLeavesTheLastValuesUntilItStartsAgain) {
    GlobalStatusInletWriter writer;
    writer.SetInteger(Layout::ErrorState, 2);
    writer.SetText(Layout::ErrorText, "Pump fault");
    // These reads have to come before the kill, since the test then expects the values last read.
    // The pump flow is read for the first time after the kill and gives 0.
    ASSERT_EQ(CGlobalInletStatus().GetErrorState(), 2);
    ASSERT_EQ(CGlobalInletStatus().GetErrorText().GetStdString(), "Pump fault");
    {
        // The first writer is still alive here, so the block itself stays; what the killed child
        // leaves behind is an unfinished write.
        InterruptedWriter killed(Layout::BlockName);
        ASSERT_TRUE(killed.Kill()) << "the child did not die inside its write";
    }
    EXPECT_EQ(CGlobalInletStatus().GetErrorState(), 2);
    EXPECT_EQ(CGlobalInletStatus().GetErrorText().GetStdString(), "Pump fault");
    EXPECT_EQ(CGlobalInletStatus().GetPumpFlow(), 0.0f) << "never read, so empty";

    // A new writer must be able to take over the block after the unfinished write, and reads must
    // follow it again.
    GlobalStatusInletWriter restarted;
    ASSERT_TRUE(restarted.IsPublished()) << restarted.LastError();
    ASSERT_TRUE(restarted.SetFloat(Layout::PumpFlow, 0.25f)) << restarted.LastError();
    EXPECT_EQ(CGlobalInletStatus().GetPumpFlow(), 0.25f);
    // The new writer has set only the pump flow, and the error state must still be the 2 set by
    // the first one.
    EXPECT_EQ(CGlobalInletStatus().GetErrorState(), 2);
}

} // namespace
