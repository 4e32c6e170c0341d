/*
 * Drives a simulated LC through time in steps of a tenth of a second and compares the state it
 * reports with what the method and the fault scenario call for. A test loads or runs a
 * MethodProgram, advances the clock and reads State(); nothing moves between steps, so the outcome
 * does not depend on real time. Faults are handed over at construction, and their times count from
 * the first step. Times add up over successive advances, so a change to one shifts the checks
 * after it.
 */
#include "apps/inletkernel/SimulatedLc.h"

#include "apps/inletkernel/SolventViscosity.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/PumpGradient.h"

#include <gtest/gtest.h>

namespace {

// Steps the LC by `seconds` in tenths, as the kernel's timer would.
void Advance(SimulatedLc& lc, double seconds) {
    // 0.1 has no exact binary form: ten additions give slightly less than 1.0, and without the
    // small margin an eleventh step would run.
    for (double done = 0.0; done < seconds - 1e-9; done += 0.1)
        lc.Step(0.1);
}

// A method that runs B from 0 to 100 % in one minute at 10 µl/min, for one minute.
MethodProgram FullGradient() {
    CorvanMirelMethod method;
    method.pumpInitialCons->flow = 10.0f;
    method.pumpInitialCons->percentB = 0.0f;
    method.pumpInitialCons->runTime = 1.0f;
    // The entry stands at minute 1 with B at 100 %. The LC interpolates from the initial 0 %, so
    // half a minute into the run gives about 50 %.
    method.pumpGradient->AddEntry({1.0f, 100.0f, 0.0f, 0.0f, 10.0f, 6});
    return MethodProgram(method);
}

TEST(SimulatedLcTest, FlowFollowsTheRampUnlessStartedWithout) {
    SimulatedLc lc;
    lc.LoadMethod(FullGradient());
    lc.PumpOn(true);
    Advance(lc, 1.0);
    // State() gives ml/min while the ramp is in µl/min per second, hence the factor 1000. After
    // one second the flow equals one second's worth of ramp.
    EXPECT_NEAR(lc.State().flow * 1000.0f, LcPump::RampPerSecond * 1.0f, 0.01f);
    Advance(lc, 10.0);
    EXPECT_NEAR(lc.State().flow * 1000.0f, 10.0f, 0.001f);

    SimulatedLc noRamp;
    noRamp.LoadMethod(FullGradient());
    noRamp.PumpOn(false);
    // A single step is enough here, whereas the ramped pump above is given eleven seconds.
    noRamp.Step(0.1);
    EXPECT_NEAR(noRamp.State().flow * 1000.0f, 10.0f, 0.001f);
}

TEST(SimulatedLcTest, PressureRisesAndFallsThroughAWaterToOrganicGradient) {
    const float water = SolventViscosity::Pressure(10.0f, 0.0);
    // The second argument is the fraction of B, not a percentage. A mix of water and organic
    // solvent can be more viscous than either alone, so the pressure at 0.25 lies above both ends.
    const float mix = SolventViscosity::Pressure(10.0f, 0.25);
    const float organic = SolventViscosity::Pressure(10.0f, 1.0);
    EXPECT_GT(mix, water);
    EXPECT_GT(water, organic);
    EXPECT_FLOAT_EQ(SolventViscosity::Pressure(0.0f, 0.5), 0.0f);
    EXPECT_DOUBLE_EQ(SolventViscosity::Centipoise(-3.0), SolventViscosity::Centipoise(0.0)) << "clamped";
}

TEST(SimulatedLcTest, RunInjectsThenRunsTheGradientThenPostRunsThenIdles) {
    SimulatedLc lc;
    ASSERT_TRUE(lc.RunMethod(FullGradient()));
    EXPECT_TRUE(lc.State().pumpOn) << "a run starts the pump";
    EXPECT_TRUE(lc.State().injectCycle);
    EXPECT_EQ(lc.State().statusText, "Prepare Inject");
    EXPECT_FALSE(lc.RunMethod(FullGradient())) << "busy";
    // The extra half second carries the clock safely past the change of phase.
    Advance(lc, Autosampler::PrepareSeconds + 0.5);
    EXPECT_EQ(lc.State().statusText, "Injecting");
    EXPECT_EQ(lc.State().injectorValve, Autosampler::ValveInject);
    // Half a second of the injection has already passed, so this ends 30.5 s into the run: 0.51
    // minutes and about 51 % B, within the tolerances below.
    Advance(lc, Autosampler::InjectSeconds + 30.0);
    LcState mid = lc.State();
    EXPECT_TRUE(mid.running);
    EXPECT_FALSE(mid.injectCycle);
    EXPECT_EQ(mid.injectorValve, Autosampler::ValveLoad);
    EXPECT_NEAR(mid.percentB, 50.0f, 2.0f);
    EXPECT_NEAR(mid.percentA, 100.0f - mid.percentB, 0.001f);
    EXPECT_NEAR(mid.runMinutes, 0.5f, 0.02f);
    // 30.5 + 31 = 61.5 s is past the one-minute run time, so the post-run has begun.
    Advance(lc, 31.0);
    EXPECT_FALSE(lc.State().running);
    EXPECT_TRUE(lc.State().postRunning);
    Advance(lc, SimulatedLc::PostRunSeconds + 0.5);
    EXPECT_FALSE(lc.IsBusy());
    EXPECT_NEAR(lc.State().percentB, 0.0f, 0.001f) << "back at the initial conditions";
}

TEST(SimulatedLcTest, StopEndsARunAndIsRefusedWhenIdle) {
    SimulatedLc lc;
    // The result tells whether there was a run to stop; the kernel's window passes the same answer
    // on as 1 or 0.
    EXPECT_FALSE(lc.StopMethod());
    lc.RunMethod(FullGradient());
    Advance(lc, 10.0);
    EXPECT_TRUE(lc.StopMethod());
    EXPECT_FALSE(lc.IsBusy());
    EXPECT_TRUE(lc.State().pumpOn) << "a stop leaves the pump on";
}

TEST(SimulatedLcTest, TemperaturesApproachTheirSetPoints) {
    CorvanMirelMethod method;
    method.pumpInitialCons->columnTemperature = 50.0f;
    SimulatedLc lc;
    lc.LoadMethod(MethodProgram(method));
    const float start = lc.State().columnTemperature;
    // No exact curve is required: after 20 s the temperature has risen but is below 50, and after
    // 220 s it is within 0.1 of it.
    Advance(lc, 20.0);
    const float later = lc.State().columnTemperature;
    Advance(lc, 200.0);
    EXPECT_LT(start, later);
    EXPECT_LT(later, 50.0f);
    EXPECT_NEAR(lc.State().columnTemperature, 50.0f, 0.1f);
}

TEST(SimulatedLcTest, LeakIsAnErrorWithItsTextAndStopsThePump) {
    std::string error;
    // The leak lasts from 2 s to 5 s. The checks fall at 2.5 s, inside it, and at 5.5 s, when the
    // error has cleared without a reset.
    auto faults = FaultScenario::Parse("2 leak for 3 Leak at the mixer", error);
    ASSERT_TRUE(faults) << error;
    SimulatedLc lc(*faults);
    lc.PumpOn(false);
    Advance(lc, 2.5);
    EXPECT_EQ(lc.State().error, 2);
    EXPECT_EQ(lc.State().errorText, "Leak at the mixer");
    EXPECT_FALSE(lc.State().pumpOn);
    Advance(lc, 3.0);
    EXPECT_EQ(lc.State().error, 1);
    EXPECT_TRUE(lc.State().errorText.empty());
}

TEST(SimulatedLcTest, NotReadyReportsItsReason) {
    std::string error;
    auto faults = FaultScenario::Parse("1 notready", error);
    ASSERT_TRUE(faults) << error;
    SimulatedLc lc(*faults);
    // 1 stands for ready and 2 for not ready, so the value must not be read as a flag.
    EXPECT_EQ(lc.State().notReady, 1);
    Advance(lc, 1.5);
    EXPECT_EQ(lc.State().notReady, 2);
    // The scenario line gives no text, so the default text for its kind is reported.
    EXPECT_EQ(lc.State().notReadyText, FaultScenario::DefaultText(FaultScenario::Kind::NotReady));
}

TEST(SimulatedLcTest, CommunicationLossFreezesTheValuesAndStaysUntilReset) {
    std::string error;
    auto faults = FaultScenario::Parse("5 commloss for 5 no answer on COM1", error);
    ASSERT_TRUE(faults) << error;
    SimulatedLc lc(*faults);
    MethodProgram fast = FullGradient();
    // A flow of 30 µl/min keeps the pump ramping during the loss. With a settled flow, frozen
    // values would look the same as live ones.
    fast.gradient = GradientProgram({0.0, 0.0f, 0.0f, 30.0f}, PumpGradient());
    lc.LoadMethod(fast);
    lc.PumpOn(true);
    Advance(lc, 4.0);
    EXPECT_EQ(lc.State().error, 1);
    Advance(lc, 1.5);
    EXPECT_FALSE(lc.IsAnswering());
    // A copy, not a reference, so that the later state can be compared with the one at the loss.
    const LcState lost = lc.State();
    EXPECT_EQ(lost.error, 2);
    EXPECT_EQ(lost.errorText, "Communication Error: no answer on COM1");
    Advance(lc, 2.0);
    EXPECT_FLOAT_EQ(lc.State().flow, lost.flow) << "nothing new is known while the pump still ramps";
    // At 7.5 s the loss, which runs from 5 s to 10 s, is still on, so the reset fails.
    EXPECT_FALSE(lc.ResetCommunications());
    // This brings the clock to 12.5 s: the LC answers again, but the error waits for a successful
    // reset.
    Advance(lc, 5.0);
    EXPECT_TRUE(lc.IsAnswering());
    EXPECT_EQ(lc.State().error, 2) << "the error stays until communications are reset";
    EXPECT_TRUE(lc.ResetCommunications());
    EXPECT_EQ(lc.State().error, 1);
}

TEST(SimulatedLcTest, SlowAnswersOnlyDuringTheirWindow) {
    std::string error;
    auto faults = FaultScenario::Parse("1 slow for 1", error);
    ASSERT_TRUE(faults) << error;
    SimulatedLc lc(*faults);
    EXPECT_EQ(lc.AnswerDelaySeconds(), 0.0);
    // The slow window runs from 1 s to 2 s; 1.5 s lies inside it, and the next check at 2.5 s
    // after it.
    Advance(lc, 1.5);
    EXPECT_EQ(lc.AnswerDelaySeconds(), SimulatedLc::SlowAnswerSeconds);
    Advance(lc, 1.0);
    EXPECT_EQ(lc.AnswerDelaySeconds(), 0.0);
}

TEST(SimulatedLcTest, TimedEventsSwitchTheValvesDuringTheRun) {
    CorvanMirelMethod method;
    method.pumpInitialCons->runTime = 1.0f;
    CCorvanMirelExternalEvent stream;
    // Event times are in minutes of the run: 0.2 is 12 s, and the vent event's 0.5 is 30 s.
    stream.Time() = 0.2f;
    stream.Event() = EventStreamSelect;
    stream.Action() = ActionStreamPosition2;
    method.eventTable->AddTableEntry(stream);
    CCorvanMirelExternalEvent vent;
    vent.Time() = 0.5f;
    vent.Event() = EventVentValve;
    vent.Action() = ActionVentToVent;
    method.eventTable->AddTableEntry(vent);
    SimulatedLc lc;
    lc.RunMethod(MethodProgram(method));
    // Event times count from the start of the gradient, so both injection phases are added first.
    // The checks then fall at 6, 13 and 33 s of the run: before both events, between them and
    // after both.
    Advance(lc, Autosampler::PrepareSeconds + Autosampler::InjectSeconds + 6.0);
    EXPECT_EQ(lc.State().streamSelectValve, MethodProgram::StreamPositionOne);
    Advance(lc, 7.0);
    EXPECT_EQ(lc.State().streamSelectValve, MethodProgram::StreamPositionTwo);
    EXPECT_EQ(lc.State().ventValve, MethodProgram::VentToSystem);
    Advance(lc, 20.0);
    EXPECT_EQ(lc.State().ventValve, MethodProgram::VentToVent);
}

} // namespace
