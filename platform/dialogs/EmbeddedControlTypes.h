#pragma once
// How an embedded control and its wrapper and container talk: private window messages and the
// records they point to (in-process, valid while the message is handled).

#include "platform/dialogs/DispatchValue.h"
#include "platform/resources/InitialProperty.h"
#include "platform/window/WindowMessages.h"

#include <vector>

// To the control: lParam is a DispatchCall*; answers TRUE when the control knew the dispatch id.
inline constexpr UINT WM_EMBEDDED_INVOKE = 0x03E0;
// To the control: lParam is a const std::vector<InitialProperty>*, its template's initial data.
inline constexpr UINT WM_EMBEDDED_INITIALIZE = 0x03E1;
// To the container: wParam is the control id, lParam a const EmbeddedEvent*; answers TRUE when an
// event table entry took it.
inline constexpr UINT WM_EMBEDDED_EVENT = 0x03E2;

struct DispatchCall {
    DISPID dispid = 0;
    WORD kind = DISPATCH_METHOD;
    DispatchArguments arguments;
    DispatchValue result;
};

struct EmbeddedEvent {
    HWND control = nullptr;
    UINT controlId = 0;
    DISPID dispid = 0;
    DispatchArguments arguments;
};

using InitialProperties = std::vector<InitialProperty>;
