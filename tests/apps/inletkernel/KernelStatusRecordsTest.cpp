// The kernel writes its records byte by byte; the module's readers must find every value where the
// kernel put it.

#include "apps/inletkernel/KernelStatusRecords.h"

#include "status/CCorvanMirelStatus.h"
#include "status/CInletSystemStatus.h"

#include <gtest/gtest.h>

namespace {

// A state for round trips through both records. The float values all differ, so two of them
// written to each other's place cannot both read back right; give a new float field a value that
// is not used yet.
LcState Distinctive() {
    LcState state;
    state.pumpOn = true;
    state.running = true;
    // The one false flag among true ones: if it were read from a neighbour's place, it would come
    // out as 1.
    state.postRunning = false;
    state.injectCycle = true;
    state.runActive = true;
    state.purgePrime = true;
    state.lamp = true;
    state.detectorAcquiring = true;
    state.dadScan = 1234;
    state.runMinutes = 3.25f;
    // Flows in the state are in ml/min, a thousandth of the method's µl/min, so this stands for 5
    // µl/min.
    state.flow = 0.005f;
    state.auxFlow = 0.002f;
    state.percentA = 60.0f;
    state.percentB = 30.0f;
    state.percentC = 10.0f;
    state.pressure = 1500.5f;
    state.auxPressure = 700.25f;
    state.columnTemperature = 40.5f;
    state.sampleTemperature = 8.5f;
    state.ventValve = 1;
    state.solventSelectValve = 3;
    state.injectorValve = 2;
    state.streamSelectValve = 2;
    state.divertValve = 2;
    state.error = 2;
    state.notReady = 1;
    state.errorText = "Leak detected at the pump head";
    // Longer than the record's text field on purpose, so that the writer has to cut it.
    state.notReadyText = std::string(600, 'n');
    state.statusText = "Running";
    return state;
}

TEST(KernelStatusRecordsTest, InstrumentRecordReadsBackInTheModule) {
    const auto bytes = KernelStatusRecords::Instrument(Distinctive());
    // The reader gets only the bytes and their count, as it would from a message. A result that
    // tests false means they were not accepted, hence the ASSERT before the fields are read.
    const auto record = CCorvanMirelStatus::FromWire(bytes.data(), bytes.size());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->running, 1);
    EXPECT_EQ(record->postRunning, 0);
    EXPECT_EQ(record->injectCycle, 1);
    EXPECT_EQ(record->runActive, 1);
    EXPECT_EQ(record->purgePrime, 1);
    EXPECT_EQ(record->pumpOn, 1);
    EXPECT_EQ(record->lamp, 1);
    EXPECT_EQ(record->dadScan, 1234);
    EXPECT_FLOAT_EQ(record->time, 3.25f);
    EXPECT_FLOAT_EQ(record->flow, 0.005f);
    EXPECT_FLOAT_EQ(record->auxFlow, 0.002f);
    EXPECT_FLOAT_EQ(record->percentA, 60.0f);
    EXPECT_FLOAT_EQ(record->percentB, 30.0f);
    EXPECT_FLOAT_EQ(record->percentC, 10.0f);
    EXPECT_FLOAT_EQ(record->pressure, 1500.5f);
    EXPECT_FLOAT_EQ(record->auxPressure, 700.25f);
    EXPECT_FLOAT_EQ(record->columnTemperature, 40.5f);
    EXPECT_FLOAT_EQ(record->sampleTemperature, 8.5f);
    EXPECT_EQ(record->ventValve, 1);
    EXPECT_EQ(record->solventSelectValve, 3);
    EXPECT_EQ(record->injectorValve, 2);
    EXPECT_EQ(record->streamSelectValve, 2);
    EXPECT_EQ(record->divertValve, 2);
    EXPECT_EQ(record->error, 2);
    EXPECT_EQ(record->notReady, 1);
    EXPECT_EQ(record->GetErrorInfo().GetStdString(), "Leak detected at the pump head");
    EXPECT_EQ(record->GetStatusInfo().GetStdString(), "Running");
    // 511 characters and the closing null make 512 bytes; the other 89 of the 600 are dropped.
    EXPECT_EQ(record->GetNotReadyInfo().GetStdString(), std::string(511, 'n')) << "cut to stay terminated";
}

// The system record is read through getters whose names differ from the state's: injectCycle comes
// back as GetInjecting, pressure as GetHighPressure and columnTemperature as GetTemperatureLeft.
TEST(KernelStatusRecordsTest, SystemRecordReadsBackInTheModule) {
    const auto bytes = KernelStatusRecords::System(Distinctive());
    const auto record = CInletSystemStatus::FromWire(bytes.data(), bytes.size());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRunning(), 1);
    EXPECT_EQ(record->GetError(), 2);
    EXPECT_EQ(record->GetInjecting(), 1);
    EXPECT_EQ(record->GetPumpOn(), 1);
    EXPECT_EQ(record->GetLamp(), 1);
    EXPECT_EQ(record->GetDadScan(), 1234);
    // detectorAcquiring is checked only here; the instrument record's test does not look at it.
    EXPECT_EQ(record->DADAcquiring(), 1);
    EXPECT_FLOAT_EQ(record->GetTime(), 3.25f);
    EXPECT_FLOAT_EQ(record->GetFlow(), 0.005f);
    EXPECT_FLOAT_EQ(record->GetPercentB(), 30.0f);
    EXPECT_FLOAT_EQ(record->GetHighPressure(), 1500.5f);
    EXPECT_FLOAT_EQ(record->SampleTemperature(), 8.5f);
    EXPECT_FLOAT_EQ(record->GetTemperatureLeft(), 40.5f);
    EXPECT_EQ(record->GetStatusInfo().GetStdString(), "Running");
}

} // namespace
