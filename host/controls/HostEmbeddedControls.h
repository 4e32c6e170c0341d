#pragma once
// The host's embedded controls, registered under their class identifiers by an explicit call: a
// program whose code names them only in dialog templates registers them once at start-up, before
// its first dialog. Register may be called any number of times.

class HostEmbeddedControls {
public:
    // Registers the lamp and the text control; true when both are registered afterwards.
    static bool Register();
    // Whether both the lamp and the text control are registered under their class identifiers.
    static bool AreRegistered();
};
