#pragma once
// The host's own command ids. The file and help ids are the standard ones the module's toolbar button
// sets name; the user configuration command is the module's, routed to its command menus.

#include "platform/base/Types.h"

namespace OrvantisCommands {

inline constexpr UINT FileNew = 57600;
inline constexpr UINT FileOpen = 57601;
inline constexpr UINT FileSave = 57603;
inline constexpr UINT FileSaveAs = 57604;
inline constexpr UINT FilePrint = 57607;
inline constexpr UINT AppExit = 57665;
inline constexpr UINT HelpContents = 57670;
inline constexpr UINT UserConfiguration = 49425;
// The module's Tools > Diagnostics: the module asks the kernel, the host shows its diagnostics pane.
inline constexpr UINT ToolsDiagnostics = 49426;
// The open method's audit trail.
inline constexpr UINT ShowAuditTrail = 32860;

inline constexpr UINT ToolBarId = 0xE800;
inline constexpr UINT StatusDialogBarId = 0xE805;
inline constexpr UINT KernelSearchTimer = 3;
inline constexpr UINT KernelSearchPeriod = 1000;

inline constexpr UINT ViewLiveTrend = 32820;
// The gradient preview and the printed report.
inline constexpr UINT GradientPreview = 32840;
inline constexpr UINT MethodWatchTimer = 40;
inline constexpr UINT MethodWatchPeriod = 1000;
// The diagnostics pane is read afresh while it is in front.
inline constexpr UINT DiagnosticsTimer = 41;
inline constexpr UINT DiagnosticsPeriod = 1000;

} // namespace OrvantisCommands
