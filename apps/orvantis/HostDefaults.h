#pragma once
// The host-side settings the module reads, written into the host's registry on the first start only
// (a marker value says it was done), so whatever a user changed afterwards stays. The acquisition
// program goes into the host's settings file, and only when that file does not exist yet.
//
//   Inlets\Configuration\Instruments\PUMP\Make, ...\AUTOSAMPLER\Make   "Corvan Mirel"
//   Inlets\Configuration\Detectors\Kind1 (UV detectors)                1
//   Inlets\Configuration\Detectors\Kind2 (mass spectrometers)          1
//   Inlets\Configuration\Simultaneous Inlets                           1
//   Inlets\Configuration\Vial Range\Low, ...\High                      1, 96
//   [Acquisition] ExternalProgram (settings file)                      OrvantisAcquire

#include <string>

class HostDefaults {
public:
    static constexpr const char* WrittenMarkerPath = "Host\\Defaults Written";
    static constexpr const char* VialLowPath = "Inlets\\Configuration\\Vial Range\\Low";
    static constexpr const char* VialHighPath = "Inlets\\Configuration\\Vial Range\\High";
    static constexpr const char* AcquisitionProgram = "OrvantisAcquire";

    // True when this call wrote them (the first start).
    static bool WriteOnFirstStart();
    // The vial range of the registry for the process's vial checks (the defaults when unreadable).
    static void ApplyVialRange();
    // Writes the settings file with the acquisition program unless a file is there; false with
    // `error` set when it could not be written.
    static bool WriteSettingsFileIfMissing(std::string& error);
};
