#pragma once
// The autosampler's mixing step: a delay, a number of cycles and two reagents.

struct MixMethod {
    float mixDelay = 0.0f;       // minutes, 0 to 99.9
    int mixCycles = 0;           // 0 to 99; 0 mixes nothing
    int reagentAPosition = 0;    // 0 to 4
    float reagentAVolume = 0.0f; // µl, 0 to 99.9
    int reagentBPosition = 0;    // 0 to 4
    float reagentBVolume = 0.0f; // µl, 0 to 99.9

    bool operator==(const MixMethod&) const = default;
};
