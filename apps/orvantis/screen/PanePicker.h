#pragma once
// Brings a pane of the main window (the status view, a method editor) to the front as a person does:
// by a click on its tab.

#include "platform/base/Types.h"

class OrvantisFrame;

class PanePicker {
public:
    // True when the pane is the one shown afterwards.
    static bool Show(const OrvantisFrame& frame, HWND pane);
};
