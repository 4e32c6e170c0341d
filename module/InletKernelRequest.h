#pragma once
// Requests to the inlet kernel: its main window is found by the class name the inlet utilities give
// (any title) at every request and the message is sent synchronously. With no such window the request
// goes nowhere.

#include "platform/base/Types.h"

// The kernel's main window, or null when it has none.
HWND FindInletKernelWindow();
// The kernel's answer, or 0 when it has no window.
LRESULT SendInletKernelRequest(UINT message, WPARAM wParam, LPARAM lParam);
