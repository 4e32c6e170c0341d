/*
 * Checks the method as a whole: that a new one owns six separate parts with acceptable defaults,
 * that copies share nothing with their source, and that equality covers the parts. The parts are
 * reached through pointers, so copying or comparing the pointers alone would be wrong, and the
 * tests are built to show it. ChangedMethod supplies a method with non-default contents wherever
 * default values would hide a mistake.
 */
#include "host/method/CorvanMirelMethod.h"

#include "ChangedMethod.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(CorvanMirelMethodTest, ANewMethodHasItsSixSeparateParts) {
    CorvanMirelMethod method;
    // Untyped pointers let parts of different types go into one set. Its size of 6 shows that no
    // two are the same object, which matters most for the two gradients of equal type.
    const void* parts[] = {method.pumpInitialCons, method.pumpGradient, method.auxPumpGradient,
                           method.mixMethod,       method.eventTable,   method.samplerInitialCons};
    for (const void* part : parts)
        EXPECT_NE(part, nullptr);
    EXPECT_EQ(std::set<const void*>(std::begin(parts), std::end(parts)).size(), 6u);
    EXPECT_EQ(method.pumpGradient->numberOfEntries, 0);
    EXPECT_EQ(method.auxPumpGradient->numberOfEntries, 0);
    EXPECT_EQ(method.eventTable->numberOfEntries, 0);
}

// Both limits are inclusive.
struct RangeCase {
    const char* field;
    double value;
    double low;
    double high;
};

TEST(CorvanMirelMethodTest, ANewMethodLiesInsideEveryRangeThePagesTest) {
    const CorvanMirelMethod method;
    const PumpInitialCons& pump = *method.pumpInitialCons;
    const SamplerInitialCons& sampler = *method.samplerInitialCons;
    const MixMethod& mix = *method.mixMethod;
    // Two limits depend on other fields: B and C together may not exceed 100, and the auxiliary
    // high pressure may not lie below the low one. Floats are widened to double first, so a
    // default of 99.9f, which is really about 99.9000015, would fail against a limit of 99.9.
    const RangeCase cases[] = {
        {"flow", pump.flow, 0, 40},
        {"run time", pump.runTime, 0, 999.99},
        {"low pressure", pump.lowPressure, 0, 4500},
        {"high pressure", pump.highPressure, 0, 5000},
        {"B %", pump.percentB, 0, 100},
        {"C %", pump.percentC, 0, 100},
        {"B + C %", pump.percentB + pump.percentC, 0, 100},
        {"aux flow", pump.auxFlow, 0, 40},
        {"aux low pressure", pump.auxLowPressure, 0, 4500},
        {"aux high pressure", pump.auxHighPressure, pump.auxLowPressure, 5000},
        {"column temperature", pump.columnTemperature, 9, 65},
        {"column temperature range", pump.columnTemperatureRange, 0, 20},
        {"selected A solvent", static_cast<double>(pump.selectedSolventA), 0, 2},
        {"method type", static_cast<double>(pump.methodType), 0, 3},
        {"number of volumes", static_cast<double>(pump.numberOfVolumes), 1, 10},
        {"draw height", sampler.drawHeight, 0, 40},
        {"draw speed", static_cast<double>(sampler.drawSpeed), 0, 2},
        {"injection type", static_cast<double>(sampler.injectionType), 0, 3},
        {"injection volume", sampler.injectionVolume, 0, 100},
        {"flush volume", sampler.flushVolume, 0, 999},
        {"wash volume", sampler.washVolume, 0, 999},
        {"sample temperature", sampler.sampleTemperature, 4, 40},
        {"temperature limit", sampler.temperatureLimit, 1, 36},
        {"mix delay", mix.mixDelay, 0, 99.9},
        {"mix cycles", static_cast<double>(mix.mixCycles), 0, 99},
        {"reagent A position", static_cast<double>(mix.reagentAPosition), 0, 4},
        {"reagent A volume", mix.reagentAVolume, 0, 99.9},
        {"reagent B position", static_cast<double>(mix.reagentBPosition), 0, 4},
        {"reagent B volume", mix.reagentBVolume, 0, 99.9},
    };
    for (const RangeCase& test : cases) {
        EXPECT_GE(test.value, test.low) << test.field;
        EXPECT_LE(test.value, test.high) << test.field;
    }
    // The draw height must be a whole number: 40.5 would come back from the integer as 40 and
    // differ.
    EXPECT_EQ(sampler.drawHeight, static_cast<float>(static_cast<int>(sampler.drawHeight)));
    EXPECT_EQ(pump.ventValve, ActionVentToSystem);
    EXPECT_EQ(pump.streamSelect, ActionStreamPosition1);
    EXPECT_EQ(pump.chartOutput1, "None");
}

TEST(CorvanMirelMethodTest, CopiesAreDeepBothWays) {
    const CorvanMirelMethod original = ChangedMethod();

    CorvanMirelMethod constructed(original);
    CorvanMirelMethod assigned;
    assigned = original;
    // The copy constructor and the assignment are separate paths, so both get the same checks. The
    // copy must be equal in content but have its own gradient object.
    for (CorvanMirelMethod* copy : {&constructed, &assigned}) {
        EXPECT_EQ(*copy, original);
        EXPECT_NE(copy->pumpGradient, original.pumpGradient);
        copy->pumpGradient->TableEntry(0)->flow = 17.0f;
        copy->eventTable->DeleteAll();
        copy->samplerInitialCons->vialReference = "C3";
        EXPECT_NE(*copy, original);
    }
    // Compared with a freshly built method, because a shared part would have carried the changes
    // made through the copies into the original.
    EXPECT_EQ(original, ChangedMethod());
}

TEST(CorvanMirelMethodTest, SelfAssignmentKeepsTheMethod) {
    CorvanMirelMethod method = ChangedMethod();
    // The assignment below goes through a second name for the same object. An assignment that
    // freed its parts before copying them would read freed memory here.
    CorvanMirelMethod& same = method;
    method = same;
    EXPECT_EQ(method, ChangedMethod());
}

TEST(CorvanMirelMethodTest, EqualityLooksAtEveryPart) {
    // Each change touches one part only, so an equality that skipped that part would fail under
    // its name. For the tables, adding a default row is enough, since a new method has none.
    const std::pair<const char*, std::function<void(CorvanMirelMethod&)>> changes[] = {
        {"initial conditions", [](CorvanMirelMethod& m) { m.pumpInitialCons->chartOutput2 = "Flow"; }},
        {"gradient", [](CorvanMirelMethod& m) { m.pumpGradient->AddEntry(GradTimeTableEntry()); }},
        {"auxiliary flow", [](CorvanMirelMethod& m) { m.auxPumpGradient->AddEntry(GradTimeTableEntry()); }},
        {"mix", [](CorvanMirelMethod& m) { m.mixMethod->reagentBPosition = 2; }},
        {"events", [](CorvanMirelMethod& m) { m.eventTable->AddTableEntry(CCorvanMirelExternalEvent()); }},
        {"sampler", [](CorvanMirelMethod& m) { m.samplerInitialCons->airSpaceSegment = TRUE; }},
    };
    for (const auto& [part, change] : changes) {
        CorvanMirelMethod method;
        change(method);
        EXPECT_NE(method, CorvanMirelMethod()) << part;
        // The same change to a second method must restore equality. A comparison of pointers would
        // pass the check above but fail this one.
        CorvanMirelMethod other;
        change(other);
        EXPECT_EQ(method, other) << part;
    }
}

} // namespace
