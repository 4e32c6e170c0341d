#include "apps/inletkernel/SimulatedLc.h"

#include "apps/inletkernel/SolventViscosity.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kDivertToMassSpectrometer = 1;
constexpr int kDivertToWaste = 2;

} // namespace

SimulatedLc::SimulatedLc(FaultScenario faults)
    : faults_(std::move(faults)) {
    LoadMethod(MethodProgram());
}

bool SimulatedLc::IsAnswering() const {
    return faults_.ActiveAt(FaultScenario::Kind::CommunicationLoss, clock_) == nullptr;
}

double SimulatedLc::AnswerDelaySeconds() const {
    return faults_.ActiveAt(FaultScenario::Kind::SlowAnswer, clock_) != nullptr ? SlowAnswerSeconds : 0.0;
}

void SimulatedLc::Step(double seconds) {
    seconds = std::max(0.0, seconds);
    clock_ += seconds;
    StepFaults();
    if (!IsAnswering())
        return;
    if (autosampler_.Step(seconds)) {
        running_ = true;
        runSeconds_ = 0.0;
        detector_.StartAcquiring();
    }
    StepRun(seconds);
    pump_.Step(seconds);
    auxPump_.Step(seconds);
    detector_.Step(seconds);
    column_.Step(seconds);
    sample_.Step(seconds);
    frozen_ = Measure();
}

void SimulatedLc::StepFaults() {
    if (!IsAnswering())
        communicationErrorLatched_ = true;
    const bool leaking = faults_.ActiveAt(FaultScenario::Kind::Leak, clock_) != nullptr;
    // A leak stops the pumps once; they stay off until asked again.
    if (leaking && !leakStoppedPump_) {
        PumpOff();
        leakStoppedPump_ = true;
    }
    if (!leaking)
        leakStoppedPump_ = false;
}

void SimulatedLc::StepRun(double seconds) {
    if (postRunning_) {
        postRunSeconds_ += seconds;
        if (postRunSeconds_ >= PostRunSeconds) {
            postRunning_ = false;
            ApplyComposition(method_.gradient.Initial(), method_.auxiliary.Initial().flow);
        }
        return;
    }
    if (!running_ && !runActive_)
        return;
    runSeconds_ += seconds;
    const double minutes = runSeconds_ / 60.0;
    ApplyComposition(method_.gradient.At(minutes), method_.auxiliary.At(minutes).flow);
    if (running_)
        for (const CCorvanMirelExternalEvent& event : method_.events.DueUntil(minutes))
            ApplyEvent(event);
    if (minutes >= method_.runMinutes)
        EndRun();
}

void SimulatedLc::EndRun() {
    running_ = false;
    runActive_ = false;
    postRunning_ = true;
    postRunSeconds_ = 0.0;
    detector_.StopAcquiring();
}

void SimulatedLc::ApplyEvent(const CCorvanMirelExternalEvent& event) {
    switch (event.Event()) {
    case EventSetTemperature:
        if (event.Action() == ActionSampleTemperature)
            sample_.SetPoint(event.Parameter());
        else
            column_.SetPoint(event.Parameter());
        break;
    case EventVentValve:
        ventValve_ =
            event.Action() == ActionVentToVent ? MethodProgram::VentToVent : MethodProgram::VentToSystem;
        break;
    case EventSolventSelect:
        if (event.Action() >= ActionSolventA1 && event.Action() <= ActionSolventA3)
            solventValve_ = event.Action() - ActionSolventA1 + 1;
        break;
    case EventStreamSelect:
        streamValve_ = event.Action() == ActionStreamPosition2 ? MethodProgram::StreamPositionTwo
                                                               : MethodProgram::StreamPositionOne;
        break;
    case EventSwitch1:
        if (event.Action() == ActionOn)
            divertValve_ = kDivertToMassSpectrometer;
        else if (event.Action() == ActionOff)
            divertValve_ = kDivertToWaste;
        else if (event.Action() == ActionToggle)
            divertValve_ = divertValve_ == kDivertToWaste ? kDivertToMassSpectrometer : kDivertToWaste;
        break;
    default:
        break;
    }
}

void SimulatedLc::ApplyComposition(const GradientProgram::Point& point, float auxFlow) {
    // The program holds only deliverable compositions.
    percentB_ = point.percentB;
    percentC_ = point.percentC;
    pump_.SetTargetFlow(purgePrime_ ? PurgeFlow : point.flow);
    auxPump_.SetTargetFlow(auxFlow);
}

void SimulatedLc::ApplyMethodValves() {
    ventValve_ = method_.ventValve;
    solventValve_ = method_.solventSelect;
    streamValve_ = method_.streamSelect;
    column_.SetPoint(method_.columnTemperature);
    sample_.SetPoint(method_.sampleTemperature);
}

void SimulatedLc::PumpOn(bool withRamp) {
    pump_.Start(withRamp);
    auxPump_.Start(withRamp);
}

void SimulatedLc::PumpOff() {
    pump_.Stop();
    auxPump_.Stop();
    purgePrime_ = false;
}

void SimulatedLc::TogglePurgePrime() {
    purgePrime_ = !purgePrime_;
    if (purgePrime_)
        pump_.Start(true);
    pump_.SetTargetFlow(purgePrime_ ? PurgeFlow : method_.gradient.Initial().flow);
}

void SimulatedLc::LoadMethod(MethodProgram method) {
    method_ = std::move(method);
    if (IsBusy())
        return;
    ApplyMethodValves();
    ApplyComposition(method_.gradient.Initial(), method_.auxiliary.Initial().flow);
}

bool SimulatedLc::RunMethod(MethodProgram method) {
    if (IsBusy())
        return false;
    LoadMethod(std::move(method));
    method_.events.Rewind();
    if (!pump_.IsOn())
        PumpOn(true);
    autosampler_.StartCycle(method_.vial, method_.injectionVolume);
    divertValve_ = kDivertToMassSpectrometer;
    return true;
}

bool SimulatedLc::RunGradient(MethodProgram method) {
    if (IsBusy())
        return false;
    LoadMethod(std::move(method));
    if (!pump_.IsOn())
        PumpOn(true);
    runActive_ = true;
    runSeconds_ = 0.0;
    divertValve_ = kDivertToWaste;
    return true;
}

bool SimulatedLc::StopMethod() {
    if (!IsBusy())
        return false;
    autosampler_.Abort();
    running_ = false;
    runActive_ = false;
    postRunning_ = false;
    detector_.StopAcquiring();
    ApplyComposition(method_.gradient.Initial(), method_.auxiliary.Initial().flow);
    return true;
}

bool SimulatedLc::ResetCommunications() {
    if (!IsAnswering())
        return false;
    communicationErrorLatched_ = false;
    return true;
}

bool SimulatedLc::IsBusy() const {
    return running_ || runActive_ || postRunning_ || autosampler_.IsCycling();
}

std::string SimulatedLc::StatusText() const {
    if (autosampler_.IsCycling())
        return autosampler_.PhaseName();
    if (detector_.IsIgniting())
        return "Lamp Ignition";
    if (purgePrime_)
        return "Purging";
    if (running_)
        return "Running";
    if (runActive_)
        return "Conditioning Column";
    if (postRunning_)
        return "Post Run";
    return "Idle";
}

LcState SimulatedLc::Measure() const {
    LcState state;
    state.pumpOn = pump_.IsOn();
    state.running = running_;
    state.postRunning = postRunning_;
    state.injectCycle = autosampler_.IsCycling();
    state.runActive = runActive_;
    state.purgePrime = purgePrime_;
    state.lamp = detector_.IsLampOn();
    state.detectorAcquiring = detector_.IsAcquiring();
    state.dadScan = detector_.ScanCount();
    state.runMinutes = running_ || runActive_ ? static_cast<float>(runSeconds_ / 60.0) : 0.0f;
    state.flow = pump_.Flow() / 1000.0f;
    state.auxFlow = auxPump_.Flow() / 1000.0f;
    state.percentB = percentB_;
    state.percentC = percentC_;
    state.percentA = 100.0f - percentB_ - percentC_;
    const double organic = (percentB_ + percentC_) / 100.0;
    state.pressure = SolventViscosity::Pressure(pump_.Flow(), organic);
    state.auxPressure = SolventViscosity::Pressure(auxPump_.Flow(), 1.0);
    state.columnTemperature = column_.Value();
    state.sampleTemperature = sample_.Value();
    state.ventValve = ventValve_;
    state.solventSelectValve = solventValve_;
    state.injectorValve = autosampler_.InjectorValve();
    state.streamSelectValve = streamValve_;
    state.divertValve = divertValve_;
    state.statusText = StatusText();
    if (const FaultScenario::Fault* leak = faults_.ActiveAt(FaultScenario::Kind::Leak, clock_)) {
        state.error = 2;
        state.errorText = leak->text.empty() ? FaultScenario::DefaultText(leak->kind) : leak->text;
        state.statusText = "Error";
    }
    if (const FaultScenario::Fault* notReady = faults_.ActiveAt(FaultScenario::Kind::NotReady, clock_)) {
        state.notReady = 2;
        state.notReadyText =
            notReady->text.empty() ? FaultScenario::DefaultText(notReady->kind) : notReady->text;
    }
    return state;
}

LcState SimulatedLc::State() const {
    if (!communicationErrorLatched_)
        return Measure();
    // Nothing new is known while the link is down, and the error stays until communications are reset.
    LcState state = IsAnswering() ? Measure() : frozen_;
    const FaultScenario::Fault* loss = faults_.ActiveAt(FaultScenario::Kind::CommunicationLoss, clock_);
    state.error = 2;
    // The module knows a lost link by this beginning of the text.
    state.errorText = loss != nullptr && !loss->text.empty()
                          ? "Communication Error: " + loss->text
                          : FaultScenario::DefaultText(FaultScenario::Kind::CommunicationLoss);
    state.statusText = "Communication Error";
    return state;
}
