#pragma once
// What the host knows about the configured system, read from the registry (HostRegistry, local-machine
// hive) at every call:
//
//   Inlets\Configuration\Detectors\Kind<n>                 integer: detectors of kind n (1: the LC's UV or
//                                                          diode-array detectors, 2: mass spectrometers)
//   Inlets\Configuration\Simultaneous Inlets               integer: inlets that may run at once (1 when
//   unset) Inlets\Configuration\Instruments\<slot>\Make           text: the make in an instrument slot
//   ("PUMP", ...)
//
// and the acquisition state, which the host's acquisition control publishes as integer status item 1
// (OrvStatusItems) so that every process of the session sees it.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class HostConfiguration {
public:
    static constexpr const char* DetectorsKey = "Inlets\\Configuration\\Detectors";
    static constexpr const char* SimultaneousInletsPath = "Inlets\\Configuration\\Simultaneous Inlets";
    static constexpr const char* InstrumentsKey = "Inlets\\Configuration\\Instruments";
    static constexpr int AcquisitionScanStatusItem = 1;

    // An instrument slot or name used inside a registry path: non-empty, no backslash, at most 255
    // characters, so it always names exactly one key.
    static bool IsValidKeyName(LPCTSTR name);
};

enum AcquisitionScanState : int {
    AcquisitionIdle = 0,
    AcquisitionScanning = 1,
    AcquisitionWaitingToStart = 2, // set up, not yet taking data
    AcquisitionFinishing = 3,      // still taking its last scans
};

// The acquisition state; 0 when nothing has published one. Scanning and finishing mean data is taken.
int GetAcquisitionScanStatus();
BOOL SetAcquisitionScanStatus(int state);

// 0 when unset, for a negative stored count and for a kind below 1.
int GetNumberOfDetectors(int kind);
// 1 when unset; a stored value below 0 counts as 0.
int GetTotalSimultaneousInlets();
// Nonzero when the slot has a non-empty make; `make` is the make, or empty.
BOOL RegGetInstrumentMake(LPCTSTR instrumentKey, CString& make);
