#pragma once
// Control ids of the three solvent status page layouts (SolventStatusPages.rc). The layouts share
// their ids; a control that only one layout has is marked so.

// ---- Indicator lamps ----
inline constexpr unsigned int IDC_SOLVENT_RUNNING_LAMP = 1000;
inline constexpr unsigned int IDC_SOLVENT_PUMP_ON_LAMP = 1004;
inline constexpr unsigned int IDC_SOLVENT_INJECT_CYCLE_LAMP = 1007;
inline constexpr unsigned int IDC_SOLVENT_READY_LAMP = 1011;
inline constexpr unsigned int IDC_SOLVENT_OK_LAMP = 1014;

// ---- Value texts ----
inline constexpr unsigned int IDC_SOLVENT_PERCENT_A = 1019;
inline constexpr unsigned int IDC_SOLVENT_PERCENT_B = 1020;
inline constexpr unsigned int IDC_SOLVENT_PERCENT_C = 1021; // ternary
inline constexpr unsigned int IDC_SOLVENT_TIME = 1026;
inline constexpr unsigned int IDC_SOLVENT_FLOW = 1027;
inline constexpr unsigned int IDC_SOLVENT_PRESSURE = 1028;
inline constexpr unsigned int IDC_SOLVENT_COLUMN_TEMPERATURE = 1029;
inline constexpr unsigned int IDC_SOLVENT_AUX_FLOW = 1030; // auxiliary pump C
inline constexpr unsigned int IDC_SOLVENT_SAMPLE_TEMPERATURE = 1031;
inline constexpr unsigned int IDC_SOLVENT_AUX_PRESSURE = 1033; // auxiliary pump C

// ---- The general status line (owner-drawn button) ----
inline constexpr unsigned int IDC_SOLVENT_GENERAL_STATUS = 1023;

// ---- Labels ----
inline constexpr unsigned int IDC_SOLVENT_TIME_LABEL = 1001;
inline constexpr unsigned int IDC_SOLVENT_C_PERCENT_SIGN = 1009; // ternary
inline constexpr unsigned int IDC_SOLVENT_COLUMN_LABEL = 1032;
inline constexpr unsigned int IDC_SOLVENT_SAMPLE_LABEL = 1038;

// ---- Pictures ----
inline constexpr unsigned int IDC_SOLVENT_COLUMN_PICTURE = 1034;
inline constexpr unsigned int IDC_SOLVENT_SAMPLE_PICTURE = 1039;
inline constexpr unsigned int IDC_SOLVENT_TIME_PICTURE = 3113;
inline constexpr unsigned int IDC_SOLVENT_FLOW_PICTURE = 3114;
inline constexpr unsigned int IDC_SOLVENT_PRESSURE_PICTURE = 3115;
inline constexpr unsigned int IDC_SOLVENT_A_PICTURE = 3116;
inline constexpr unsigned int IDC_SOLVENT_B_PICTURE = 3117;
// 3118 is bottle C on the ternary layout and the auxiliary flow's picture on the auxiliary one.
inline constexpr unsigned int IDC_SOLVENT_C_PICTURE = 3118;
inline constexpr unsigned int IDC_SOLVENT_AUX_FLOW_PICTURE = 3118;
inline constexpr unsigned int IDC_SOLVENT_AUX_PRESSURE_PICTURE = 3119;
