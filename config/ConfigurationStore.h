#pragma once
// The instrument's configuration in the registry (the inlet kernel's part of the host's tree). Every call
// goes to the registry, so a value another process wrote is seen by the next read; nothing is cached.
// No function reports a failure: a value that cannot be read gives its default, a failed write is
// ignored. Stored values are returned as stored; ranges belong to the dialogs that edit them.

#include "module/ModuleExport.h"
#include "platform/base/CString.h"

// What a missing user configuration value gives; the user configuration dialog starts from the same.
struct UserConfigurationDefaults {
    static constexpr const char* syringeSize = "25";
    static constexpr float loopVolume = 1.0f;
    static constexpr float bufferVolume = 2.0f;
    static constexpr float needleTubingVolume = 2.4f;
};

// 1 isocratic, 2 binary, 3 ternary, 4 binary with auxiliary pump C. When no mode is stored, 3 is
// stored and returned.
struct GradientModes {
    static constexpr int ternary = 3;
    static constexpr int auxiliaryPump = 4;
};
int GetGradientMode();
void SetGradientMode(int mode);

// Optional hardware: nonzero when fitted, 0 when not configured (nothing is written then).
int GetSampleHeaterConfig();
int GetPlateFeederConfig();
int GetMicroDumperConfig();

// The autosampler's sizes: syringe in µl as text ("25" by default); loop, buffer and needle tubing
// volumes in µl (1.0, 2.0 and 2.4 by default), stored as doubles.
void GetUserConfiguration(CString& syringeSize, float& loopVolume, float& bufferVolume,
                          float& needleTubingVolume);
void SetUserConfiguration(const CString& syringeSize, float loopVolume, float bufferVolume,
                          float needleTubingVolume);

// The pump's GPIB address and serial port (1 for COM1); a value that is not stored leaves the
// caller's variable as it was.
void GetCommsConfiguration(int& gpibAddress, int& commPort);
void SetCommsConfiguration(int gpibAddress, int commPort);

// The detector's GPIB address, at the GPIB address path of the instrument key "DETECTOR"; 1 when none
// is stored. Only read here: the detector's own configuration writes it.
int GetDetectorGpibAddress();

// "Inlets\InletKernel\GPIBComms\<key>\Address"; empty for an empty key. The name is not used.
CString GetGpibAddressPath(const CString& instrumentName, const CString& instrumentKey);

// Removes one leading and one trailing double quote, when present; quotes inside stay.
CORVANMIREL_EXPORT void StripQuotes(CString& text);
