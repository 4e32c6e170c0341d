#pragma once
// What changed in one of the host's embedded controls, as the window observer's WindowStateChanged
// tells it. The codes start above the platform's own control aspects so the two never meet.

enum class EmbeddedControlAspect : int {
    Colour = 101,    // the lamp's colour
    State = 102,     // the lamp's state (lit while nonzero)
    Caption = 103,   // the caption text
    Font = 104,      // the font name
    Alignment = 105, // the text control's alignment
};

constexpr int AspectCode(EmbeddedControlAspect aspect) {
    return static_cast<int>(aspect);
}
