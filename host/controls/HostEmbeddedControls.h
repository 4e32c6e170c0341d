#pragma once
// The library's controls register themselves when it loads. A program whose code names them only
// in dialog templates calls this once at start-up, so the linker keeps the library (which it would
// otherwise drop as unused) and the program can check the controls are there.

class HostEmbeddedControls {
public:
    // Whether both the lamp and the text control are registered under their class identifiers.
    static bool AreRegistered();
};
