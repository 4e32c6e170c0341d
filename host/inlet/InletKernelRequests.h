#pragma once
// The parameters of the requests sent to the inlet kernel's main window, named once for both sides:
// the module's menus and dialogs send them, the inlet kernel answers them.

#include "platform/base/Types.h"

namespace InletKernelRequests {

// wParam of WM_INLETKERNEL_GENERICREQUEST (lParam 0 unless said otherwise).
inline constexpr WPARAM PurgeAndPrimeToggle = 0x10001;
inline constexpr WPARAM PumpOnNoRamp = 0x10002;
inline constexpr WPARAM OpenDiagnostics = 0x10003;
inline constexpr WPARAM UserConfigurationChanged = 0x10004;
inline constexpr WPARAM BedLayoutAccepted = 0x40005;
inline constexpr WPARAM PlateExchange = 0x40006;
// lParam is one of the LiftAction values.
inline constexpr WPARAM LiftAction = 0x40007;

// lParam of the LiftAction request.
enum LiftActionCode : LPARAM {
    UnloadingLiftUnload = 0,
    UnloadingLiftDone = 1,
    LoadingLiftLoadUnload = 2,
    LoadingLiftDone = 3,
};

// wParam of WM_INLETKERNEL_METHODLOAD: all views, or else the index of the page shown.
inline constexpr WPARAM LoadAllViews = static_cast<WPARAM>(-1);
// wParam of WM_INLETKERNEL_METHODLOAD when no page can be named.
inline constexpr WPARAM LoadNoPage = static_cast<WPARAM>(-999);
// wParam of WM_INLETKERNEL_GRADIENTRUN when no pump was chosen.
inline constexpr WPARAM GradientRunNoPumpChoice = static_cast<WPARAM>(-1);
// wParam of WM_INLETKERNEL_GRADIENTRUN when the pump chooser was asked: the pump it names.
enum GradientRunPump : WPARAM {
    GradientRunPumpA = 0,
    GradientRunPumpB = 1,
    GradientRunAuxiliaryPumpC = 2,
};

// lParam of WM_INLETKERNEL_METHODLOAD, _METHODRUN, _METHODSTOP and _GRADIENTRUN is a global atom
// naming the method file's full path, valid only while the request is handled; a stop of a method
// that has no file carries this instead.
inline constexpr LPARAM NoMethodFile = 0;

} // namespace InletKernelRequests
