/*
 * Checks how inlet settings are read from the registry and how the acquisition state is shared.
 * The registry tests write paths first and then call the reader, covering missing, negative and
 * empty values as well as good ones. The scan status tests use a shared status session instead,
 * with its status block set up before the first read.
 */
#include "host/inlet/HostConfiguration.h"

#include "host/inlet/HostRegistry.h"
#include "host/inlet/MethodFileNaming.h"
#include "tests/host/inlet/MemoryRegistry.h"
#include "tests/host/sharedstatus/SharedStatusSession.h"

#include <gtest/gtest.h>

namespace {

class HostConfigurationTest : public MemoryRegistry {};

TEST_F(HostConfigurationTest, DetectorCountsComeFromTheirKind) {
    EXPECT_EQ(GetNumberOfDetectors(1), 0);
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Detectors\\Kind1", 2));
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Detectors\\Kind2", -4));
    EXPECT_EQ(GetNumberOfDetectors(1), 2);
    EXPECT_EQ(GetNumberOfDetectors(2), 0) << "a negative count is none";
    EXPECT_EQ(GetNumberOfDetectors(3), 0);
    // Kinds 0 and -1 have no entry and must give zero rather than fail.
    EXPECT_EQ(GetNumberOfDetectors(0), 0);
    EXPECT_EQ(GetNumberOfDetectors(-1), 0);
}

TEST_F(HostConfigurationTest, SimultaneousInletsDefaultToOne) {
    EXPECT_EQ(GetTotalSimultaneousInlets(), 1);
    ASSERT_TRUE(WriteRegistryPath(HostConfiguration::SimultaneousInletsPath, 2));
    EXPECT_EQ(GetTotalSimultaneousInlets(), 2);
    // The default of 1 applies only to a missing value: a stored -3 is read as 0, not as 1.
    ASSERT_TRUE(WriteRegistryPath(HostConfiguration::SimultaneousInletsPath, -3));
    EXPECT_EQ(GetTotalSimultaneousInlets(), 0);
}

TEST_F(HostConfigurationTest, InstrumentMakesAreReadPerSlot) {
    // Starts with text in it to show that a failed lookup empties the output instead of leaving it
    // unchanged.
    CString make = "stale";
    EXPECT_FALSE(RegGetInstrumentMake("PUMP", make));
    EXPECT_EQ(make, "");

    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Instruments\\PUMP\\Make", "CorvanMirel"));
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Instruments\\AUTOSAMPLER\\Make", ""));
    EXPECT_TRUE(RegGetInstrumentMake("PUMP", make));
    EXPECT_EQ(make, "CorvanMirel");
    EXPECT_TRUE(RegGetInstrumentMake("pump", make)) << "slots match without regard to case";
    EXPECT_FALSE(RegGetInstrumentMake("AUTOSAMPLER", make)) << "an empty make is no instrument";
    EXPECT_EQ(make, "");
}

TEST_F(HostConfigurationTest, SlotNamesCannotReachOtherKeys) {
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Instruments\\PUMP\\Make", "CorvanMirel"));
    // This key really exists, so a slot name joined to the path unchecked would find "Elsewhere"
    // through "Other\PUMP".
    ASSERT_TRUE(WriteRegistryPath("Inlets\\Configuration\\Instruments\\Other\\PUMP\\Make", "Elsewhere"));
    CString make;
    // The cast gives the null the same type as the literals, which the list needs in order to
    // deduce its element type.
    for (const char* slot : {"Other\\PUMP", "", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(RegGetInstrumentMake(slot, make));
        EXPECT_EQ(make, "");
    }
    EXPECT_EQ(GetMethodExtensionForInstrument("Other\\PUMP"), "");
}

class AcquisitionScanStatusTest : public SharedStatusSession {
protected:
    void SetUp() override {
        // The base session has to be up before the block is requested from it.
        SharedStatusSession::SetUp();
        Block("ORVANTIS_STATUS_ITEMS");
    }
};

TEST_F(AcquisitionScanStatusTest, IsIdleUntilTheHostPublishesAState) {
    EXPECT_EQ(GetAcquisitionScanStatus(), AcquisitionIdle);
    // Idle comes last because it is also the starting state: only after another state does reading
    // it prove that it was written.
    for (int state :
         {AcquisitionScanning, AcquisitionFinishing, AcquisitionWaitingToStart, AcquisitionIdle}) {
        ASSERT_TRUE(SetAcquisitionScanStatus(state));
        EXPECT_EQ(GetAcquisitionScanStatus(), state);
    }
}

} // namespace
