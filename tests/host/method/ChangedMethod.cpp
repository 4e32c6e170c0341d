/*
 * Builds one method whose parts are all filled with values chosen to be awkward to store, for the
 * tests of copying, comparing and saving. Each helper changes one or two parts in place, and the
 * parts belong to the method that is returned by value. Other tests rely on details here, such as
 * the number and order of rows, so a change can break them.
 */
#include "ChangedMethod.h"

namespace {

void ChangePumpInitialCons(PumpInitialCons& pump) {
    pump.flow = 0.1f;
    pump.highPressure = 4999.9f;
    pump.lowPressure = 123.4f;
    pump.runTime = 999.99f;
    // A third has no exact binary or decimal form, so it survives only if enough digits are
    // written.
    pump.percentB = 1.0f / 3.0f;
    pump.percentC = 66.6f;
    pump.solventNameA1 = "Water + 0.1% formic acid";
    // Quotes, the tab, the degree sign and the backslash in these names test escaping and text
    // outside ASCII.
    pump.solventNameA2 = "Methanol \"HPLC\"";
    pump.solventNameA3 = "Buffer\tpH 7";
    pump.solventNameB = "Acetonitrile °";
    pump.solventNameC = "Isopropanol\\aux";
    pump.auxFlow = 39.999f;
    pump.auxHighPressure = 3000.5f;
    pump.auxLowPressure = 100.25f;
    pump.columnTemperature = 64.9f;
    pump.columnTemperatureRange = 0.05f;
    pump.columnName = "C18 150 x 0.3 mm";
    pump.selectedSolventA = 2;
    pump.pumpSynchronisation = TRUE;
    pump.switch1 = ActionOn;
    pump.switch2 = ActionOff;
    pump.diverter = ActionToggle;
    pump.ventValve = ActionVentToVent;
    pump.streamSelect = ActionStreamPosition2;
    pump.methodType = 3;
    pump.runEventTable = FALSE;
    pump.purgeA = TRUE;
    pump.purgeB = TRUE;
    pump.purgeC = TRUE;
    pump.numberOfVolumes = 10;
    pump.chartOutput1 = "Flow";
    pump.chartOutput2 = "Column Temp";
}

// Derives C and D from B so that the three add up to 100, apart from rounding. For B = 5, D is 5 /
// 50 = 0.1 and C is 100 - 5 - 0.1 = 94.9.
GradTimeTableEntry GradientRow(float time, float percentB, float flow, int curve) {
    GradTimeTableEntry row;
    row.time = time;
    row.percentB = percentB;
    row.percentD = percentB / 50.0f;
    row.percentC = 100.0f - percentB - row.percentD;
    row.flow = flow;
    row.curve = curve;
    return row;
}

void ChangeTimetables(PumpGradient& gradient, PumpGradient& auxFlow) {
    gradient.AddEntry(GradientRow(0.0f, 5.0f, 4.5f, 1));
    gradient.AddEntry(GradientRow(12.34f, 33.33f, 1e-7f, 11));
    gradient.AddEntry(GradientRow(999.99f, 95.0f, 40.0f, 7));
    // With B at 0 in both rows, C is 100 and D is 0 in both, so only time, flow and curve vary in
    // this table.
    auxFlow.AddEntry(GradientRow(0.5f, 0.0f, 2.0f, 2));
    auxFlow.AddEntry(GradientRow(30.0f, 0.0f, 0.3f, 10));
}

void ChangeEvents(CCorvanMirelExternalEventTable& events) {
    events.AddTableEntry(CCorvanMirelExternalEvent(-1.0f, EventSwitch1, ActionOff, 0.01f));
    // Three events share time 2.0 and stay separate, because the switch differs in kind and the
    // two setpoints differ in action. The table ends up with five rows, this one at index 1.
    events.AddTableEntry(CCorvanMirelExternalEvent(2.0f, EventSwitch4, ActionPulse, 9.99f));
    events.AddTableEntry(
        CCorvanMirelExternalEvent(2.0f, EventSetTemperature, ActionColumnTemperature, 59.5f));
    events.AddTableEntry(
        CCorvanMirelExternalEvent(2.0f, EventSetTemperature, ActionSampleTemperature, 4.25f));
    events.AddTableEntry(CCorvanMirelExternalEvent(655.55f, EventSolventSelect, ActionSolventA2, 0.0f));
}

void ChangeMixMethod(MixMethod& mix) {
    mix.mixDelay = 99.9f;
    mix.mixCycles = 99;
    mix.reagentAPosition = 4;
    mix.reagentAVolume = 0.07f;
    mix.reagentBPosition = 3;
    mix.reagentBVolume = 12.345f;
}

void ChangeSampler(SamplerInitialCons& sampler) {
    sampler.vialReference = "B12";
    sampler.drawSpeed = 2;
    sampler.injectionType = 3;
    sampler.injectionVolume = 99.99f;
    sampler.flushVolume = 998.9f;
    sampler.washVolume = 0.1f;
    sampler.drawHeight = 40.0f;
    sampler.sampleTemperature = 4.1f;
    sampler.temperatureLimit = 35.9f;
    sampler.headSpacePressure = TRUE;
    sampler.airSpaceSegment = TRUE;
    sampler.highEfficiencyMode = TRUE;
}

} // namespace

CorvanMirelMethod ChangedMethod() {
    CorvanMirelMethod method;
    ChangePumpInitialCons(*method.pumpInitialCons);
    ChangeTimetables(*method.pumpGradient, *method.auxPumpGradient);
    ChangeMixMethod(*method.mixMethod);
    ChangeEvents(*method.eventTable);
    ChangeSampler(*method.samplerInitialCons);
    return method;
}
