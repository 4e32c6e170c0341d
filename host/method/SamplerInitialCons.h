#pragma once
// The autosampler's settings for an injection.

#include "platform/base/CString.h"

struct SamplerInitialCons {
    CString vialReference = "1";     // vial of the next injection
    int drawSpeed = 1;               // 0 slow, 1 normal, 2 fast
    int injectionType = 1;           // 0 manual, 1 full loop, 2 partial loop, 3 µl pickup
    float injectionVolume = 1.0f;    // µl, 0 to 100
    float flushVolume = 10.0f;       // µl, 0 to 999
    float washVolume = 50.0f;        // µl, 0 to 999
    float drawHeight = 2.0f;         // mm, whole millimetres 0 to 40
    float sampleTemperature = 20.0f; // °C, 4 to 40
    float temperatureLimit = 5.0f;   // °C, 1 to 36
    BOOL headSpacePressure = FALSE;
    BOOL airSpaceSegment = FALSE;
    BOOL highEfficiencyMode = FALSE;

    bool operator==(const SamplerInitialCons&) const = default;
};
