/*
 * Simulates the LC as a set of parts driven by one clock. Requests change flags, set points and
 * the loaded method at once, while flows, temperatures, scans and run time move in Step. An
 * injected run passes from the inject cycle to running and then to post run; a gradient run skips
 * the cycle. Faults are looked up by the clock and can stop the pumps, freeze all progress or
 * override what is reported. State gives callers the current picture, or the last one taken before
 * the link was lost.
 */
#include "apps/inletkernel/SimulatedLc.h"

#include "apps/inletkernel/SolventViscosity.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kDivertToMassSpectrometer = 1;
constexpr int kDivertToWaste = 2;

} // namespace

SimulatedLc::SimulatedLc(FaultScenario faults)
    : m_faults(std::move(faults)) {
    // Puts the default method's valves, set points and flows into the parts, so they agree before
    // the first Step.
    LoadMethod(MethodProgram());
}

bool SimulatedLc::IsAnswering() const {
    return m_faults.ActiveAt(FaultScenario::Kind::CommunicationLoss, m_clock) == nullptr;
}

double SimulatedLc::AnswerDelaySeconds() const {
    return m_faults.ActiveAt(FaultScenario::Kind::SlowAnswer, m_clock) != nullptr ? SlowAnswerSeconds : 0.0;
}

void SimulatedLc::Step(double seconds) {
    seconds = std::max(0.0, seconds);
    // The clock runs even while the LC is silent; otherwise a communication loss could never end.
    m_clock += seconds;
    StepFaults();
    // Nothing below runs during a loss, so a run pauses and m_frozen keeps the last measurement.
    if (!IsAnswering())
        return;
    // RunMethod just starts the inject cycle. The run itself begins here, when the autosampler
    // returns true, and this step's seconds already count towards it.
    if (m_autosampler.Step(seconds)) {
        m_running = true;
        m_runSeconds = 0.0;
        m_detector.StartAcquiring();
    }
    // Comes before the pumps are stepped, so they move towards the flow scheduled for this step.
    StepRun(seconds);
    m_pump.Step(seconds);
    m_auxPump.Step(seconds);
    m_detector.Step(seconds);
    m_column.Step(seconds);
    m_sample.Step(seconds);
    m_frozen = Measure();
}

void SimulatedLc::StepFaults() {
    if (!IsAnswering())
        m_communicationErrorLatched = true;
    const bool leaking = m_faults.ActiveAt(FaultScenario::Kind::Leak, m_clock) != nullptr;
    // A leak stops the pumps once; they stay off until asked again.
    if (leaking && !m_leakStoppedPump) {
        PumpOff();
        m_leakStoppedPump = true;
    }
    // Rearms the stop, so a later leak turns the pumps off again.
    if (!leaking)
        m_leakStoppedPump = false;
}

void SimulatedLc::StepRun(double seconds) {
    if (m_postRunning) {
        m_postRunSeconds += seconds;
        if (m_postRunSeconds >= PostRunSeconds) {
            m_postRunning = false;
            // The last composition of the run is held for the 6 seconds of post run; then the
            // starting one returns.
            ApplyComposition(m_method.gradient.Initial(), m_method.auxiliary.Initial().flow);
        }
        return;
    }
    if (!m_running && !m_runActive)
        return;
    m_runSeconds += seconds;
    // Timetables are in minutes: 90 seconds of run time look up 1.5.
    const double minutes = m_runSeconds / 60.0;
    ApplyComposition(m_method.gradient.At(minutes), m_method.auxiliary.At(minutes).flow);
    // Timed events belong to injected runs; a gradient run follows the composition but leaves
    // valves and temperatures alone.
    if (m_running)
        for (const CCorvanMirelExternalEvent& event : m_method.events.DueUntil(minutes))
            ApplyEvent(event);
    if (minutes >= m_method.runMinutes)
        EndRun();
}

void SimulatedLc::EndRun() {
    m_running = false;
    m_runActive = false;
    m_postRunning = true;
    m_postRunSeconds = 0.0;
    m_detector.StopAcquiring();
}

void SimulatedLc::ApplyEvent(const CCorvanMirelExternalEvent& event) {
    switch (event.Event()) {
    case EventSetTemperature:
        if (event.Action() == ActionSampleTemperature)
            m_sample.SetPoint(event.Parameter());
        else
            m_column.SetPoint(event.Parameter());
        break;
    case EventVentValve:
        m_ventValve =
            event.Action() == ActionVentToVent ? MethodProgram::VentToVent : MethodProgram::VentToSystem;
        break;
    case EventSolventSelect:
        // Any other action leaves the valve where it is.
        if (event.Action() >= ActionSolventA1 && event.Action() <= ActionSolventA3)
            m_solventValve = event.Action() - ActionSolventA1 + 1;
        break;
    case EventStreamSelect:
        m_streamValve = event.Action() == ActionStreamPosition2 ? MethodProgram::StreamPositionTwo
                                                                : MethodProgram::StreamPositionOne;
        break;
    case EventSwitch1:
        if (event.Action() == ActionOn)
            m_divertValve = kDivertToMassSpectrometer;
        else if (event.Action() == ActionOff)
            m_divertValve = kDivertToWaste;
        else if (event.Action() == ActionToggle)
            m_divertValve = m_divertValve == kDivertToWaste ? kDivertToMassSpectrometer : kDivertToWaste;
        break;
    default:
        break;
    }
}

void SimulatedLc::ApplyComposition(const GradientProgram::Point& point, float auxFlow) {
    // The program holds only deliverable compositions.
    m_percentB = point.percentB;
    m_percentC = point.percentC;
    // A purge keeps its own flow even when the timetable moves on; the composition still follows
    // the program.
    m_pump.SetTargetFlow(m_purgePrime ? PurgeFlow : point.flow);
    m_auxPump.SetTargetFlow(auxFlow);
}

void SimulatedLc::ApplyMethodValves() {
    m_ventValve = m_method.ventValve;
    m_solventValve = m_method.solventSelect;
    m_streamValve = m_method.streamSelect;
    m_column.SetPoint(m_method.columnTemperature);
    m_sample.SetPoint(m_method.sampleTemperature);
}

void SimulatedLc::PumpOn(bool withRamp) {
    m_pump.Start(withRamp);
    m_auxPump.Start(withRamp);
}

void SimulatedLc::PumpOff() {
    m_pump.Stop();
    m_auxPump.Stop();
    m_purgePrime = false;
}

void SimulatedLc::TogglePurgePrime() {
    m_purgePrime = !m_purgePrime;
    if (m_purgePrime)
        m_pump.Start(true);
    // Ending a purge leaves the pump on at the method's starting flow. During a run the next
    // StepRun sets the scheduled flow again.
    m_pump.SetTargetFlow(m_purgePrime ? PurgeFlow : m_method.gradient.Initial().flow);
}

void SimulatedLc::LoadMethod(MethodProgram method) {
    m_method = std::move(method);
    // A method loaded while busy takes over the timetables and run time at once, with the elapsed
    // time kept. If it is shorter than the time already run, the next step ends the run. Its
    // valves and temperature set points are not applied.
    if (IsBusy())
        return;
    ApplyMethodValves();
    ApplyComposition(m_method.gradient.Initial(), m_method.auxiliary.Initial().flow);
}

bool SimulatedLc::RunMethod(MethodProgram method) {
    if (IsBusy())
        return false;
    LoadMethod(std::move(method));
    // The event list has to start from its beginning before StepRun asks for due events, and
    // LoadMethod has just replaced it.
    m_method.events.Rewind();
    if (!m_pump.IsOn())
        PumpOn(true);
    m_autosampler.StartCycle(m_method.vial, m_method.injectionVolume);
    m_divertValve = kDivertToMassSpectrometer;
    return true;
}

bool SimulatedLc::RunGradient(MethodProgram method) {
    if (IsBusy())
        return false;
    LoadMethod(std::move(method));
    // A pump already on is not started again, so one started without a ramp stays that way.
    if (!m_pump.IsOn())
        PumpOn(true);
    m_runActive = true;
    m_runSeconds = 0.0;
    m_divertValve = kDivertToWaste;
    return true;
}

bool SimulatedLc::StopMethod() {
    if (!IsBusy())
        return false;
    // Stopping also cuts short an inject cycle or post run. The pumps stay on and go back to the
    // starting flow.
    m_autosampler.Abort();
    m_running = false;
    m_runActive = false;
    m_postRunning = false;
    m_detector.StopAcquiring();
    ApplyComposition(m_method.gradient.Initial(), m_method.auxiliary.Initial().flow);
    return true;
}

bool SimulatedLc::ResetCommunications() {
    if (!IsAnswering())
        return false;
    m_communicationErrorLatched = false;
    return true;
}

bool SimulatedLc::IsBusy() const {
    // Post run counts as busy, so a new run is refused until it ends or StopMethod is called;
    // purging does not count.
    return m_running || m_runActive || m_postRunning || m_autosampler.IsCycling();
}

std::string SimulatedLc::StatusText() const {
    // The order sets which activity is shown when several overlap: a purge during a run reads
    // "Purging", not "Running".
    if (m_autosampler.IsCycling())
        return m_autosampler.PhaseName();
    if (m_detector.IsIgniting())
        return "Lamp Ignition";
    if (m_purgePrime)
        return "Purging";
    if (m_running)
        return "Running";
    if (m_runActive)
        return "Conditioning Column";
    if (m_postRunning)
        return "Post Run";
    return "Idle";
}

LcState SimulatedLc::Measure() const {
    LcState state;
    state.pumpOn = m_pump.IsOn();
    state.running = m_running;
    state.postRunning = m_postRunning;
    state.injectCycle = m_autosampler.IsCycling();
    state.runActive = m_runActive;
    state.purgePrime = m_purgePrime;
    state.lamp = m_detector.IsLampOn();
    state.detectorAcquiring = m_detector.IsAcquiring();
    state.dadScan = m_detector.ScanCount();
    state.runMinutes = m_running || m_runActive ? static_cast<float>(m_runSeconds / 60.0) : 0.0f;
    // The pumps work in µl/min and the record in ml/min, so 40 becomes 0.04.
    state.flow = m_pump.Flow() / 1000.0f;
    state.auxFlow = m_auxPump.Flow() / 1000.0f;
    state.percentB = m_percentB;
    state.percentC = m_percentC;
    state.percentA = 100.0f - m_percentB - m_percentC;
    // With B at 30 and C at 10, A is 60 and the organic fraction 0.4.
    const double organic = (m_percentB + m_percentC) / 100.0;
    // Uses the flow reached so far, not the set flow, so pressure rises along the ramp.
    state.pressure = SolventViscosity::Pressure(m_pump.Flow(), organic);
    // The auxiliary pump is treated as delivering pure organic solvent.
    state.auxPressure = SolventViscosity::Pressure(m_auxPump.Flow(), 1.0);
    state.columnTemperature = m_column.Value();
    state.sampleTemperature = m_sample.Value();
    state.ventValve = m_ventValve;
    state.solventSelectValve = m_solventValve;
    state.injectorValve = m_autosampler.InjectorValve();
    state.streamSelectValve = m_streamValve;
    state.divertValve = m_divertValve;
    state.statusText = StatusText();
    if (const FaultScenario::Fault* leak = m_faults.ActiveAt(FaultScenario::Kind::Leak, m_clock)) {
        state.error = 2;
        state.errorText = leak->text.empty() ? FaultScenario::DefaultText(leak->kind) : leak->text;
        // Has to follow the StatusText assignment to replace it. A not-ready fault leaves the
        // status text alone.
        state.statusText = "Error";
    }
    if (const FaultScenario::Fault* notReady = m_faults.ActiveAt(FaultScenario::Kind::NotReady, m_clock)) {
        state.notReady = 2;
        state.notReadyText =
            notReady->text.empty() ? FaultScenario::DefaultText(notReady->kind) : notReady->text;
    }
    return state;
}

LcState SimulatedLc::State() const {
    if (!m_communicationErrorLatched)
        return Measure();
    // Nothing new is known while the link is down, and the error stays until communications are reset.
    LcState state = IsAnswering() ? Measure() : m_frozen;
    const FaultScenario::Fault* loss = m_faults.ActiveAt(FaultScenario::Kind::CommunicationLoss, m_clock);
    // Overrides a leak's error as well, while the other readings stay as measured or frozen.
    state.error = 2;
    // The module knows a lost link by this beginning of the text.
    state.errorText = loss != nullptr && !loss->text.empty()
                          ? "Communication Error: " + loss->text
                          : FaultScenario::DefaultText(FaultScenario::Kind::CommunicationLoss);
    state.statusText = "Communication Error";
    return state;
}
