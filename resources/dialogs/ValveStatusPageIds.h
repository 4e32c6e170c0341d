#pragma once
// Control ids of the valve status page (ValveStatusPage.rc).

// ---- Pictures ----
inline constexpr unsigned int IDC_VALVE_SOLVENT_SELECT_PICTURE = 3114;
inline constexpr unsigned int IDC_VALVE_STREAM_SELECT_PICTURE = 3129;
inline constexpr unsigned int IDC_VALVE_VENT_PICTURE = 3130;
inline constexpr unsigned int IDC_VALVE_INJECTION_PICTURE = 3131;

// ---- Value fields (owner-drawn, disabled push buttons) ----
inline constexpr unsigned int IDC_VALVE_INJECTION = 1015;
inline constexpr unsigned int IDC_VALVE_SOLVENT_SELECT = 1016;
inline constexpr unsigned int IDC_VALVE_STREAM_SELECT = 1017;
inline constexpr unsigned int IDC_VALVE_DIVERT = 1018; // shown only with the micro dumper
inline constexpr unsigned int IDC_VALVE_VENT = 1019;

// ---- Labels ----
inline constexpr unsigned int IDC_VALVE_DIVERT_LABEL = 1025; // shown only with the micro dumper
