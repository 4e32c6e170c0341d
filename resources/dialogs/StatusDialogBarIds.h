#pragma once
// Control ids of the status dialog bar's six templates (StatusDialogBar.rc). The templates share
// their ids; 3118 and 3119 are solvent C's picture and label on the ternary templates and the
// auxiliary pump's pictures on the auxiliary ones.

// ---- Lamps ----
inline constexpr unsigned int IDC_BAR_READY_LAMP = 1011;
inline constexpr unsigned int IDC_BAR_ERROR_LAMP = 1014;
inline constexpr unsigned int IDC_BAR_OPERATE_LAMP = 2033;

// ---- Value fields (owner-drawn) ----
inline constexpr unsigned int IDC_BAR_RETENTION_TIME = 1015;
inline constexpr unsigned int IDC_BAR_PERCENT_A = 1019;
inline constexpr unsigned int IDC_BAR_PERCENT_B = 1020;
inline constexpr unsigned int IDC_BAR_PERCENT_C = 1021;
inline constexpr unsigned int IDC_BAR_RUN_TIME = 1026;
inline constexpr unsigned int IDC_BAR_FLOW = 1027;
inline constexpr unsigned int IDC_BAR_PRESSURE = 1028;
inline constexpr unsigned int IDC_BAR_AUX_FLOW = 1030;
inline constexpr unsigned int IDC_BAR_AUX_PRESSURE = 1033;

// ---- Labels ----
inline constexpr unsigned int IDC_BAR_TIME_LABEL = 1001;
inline constexpr unsigned int IDC_BAR_FLOW_LABEL = 3102;
inline constexpr unsigned int IDC_BAR_PRESSURE_LABEL = 3103;
inline constexpr unsigned int IDC_BAR_A_LABEL = 3104;
inline constexpr unsigned int IDC_BAR_B_LABEL = 3105;
inline constexpr unsigned int IDC_BAR_AUX_FLOW_LABEL = 3108;
inline constexpr unsigned int IDC_BAR_C_LABEL = 3119;
inline constexpr unsigned int IDC_BAR_AUX_PRESSURE_LABEL = 4028;

// ---- Header pictures ----
inline constexpr unsigned int IDC_BAR_ACQUISITION_HEADER = 3106;
inline constexpr unsigned int IDC_BAR_LC_HEADER = 3107;
inline constexpr unsigned int IDC_BAR_AUX_HEADER = 3109;

// ---- Picture placeholders ----
inline constexpr unsigned int IDC_BAR_RETENTION_TIME_PICTURE = 3112;
inline constexpr unsigned int IDC_BAR_RUN_TIME_PICTURE = 3113;
inline constexpr unsigned int IDC_BAR_FLOW_PICTURE = 3114;
inline constexpr unsigned int IDC_BAR_PRESSURE_PICTURE = 3115;
inline constexpr unsigned int IDC_BAR_A_PICTURE = 3116;
inline constexpr unsigned int IDC_BAR_B_PICTURE = 3117;
inline constexpr unsigned int IDC_BAR_C_PICTURE = 3118;
inline constexpr unsigned int IDC_BAR_AUX_FLOW_PICTURE = 3118;
inline constexpr unsigned int IDC_BAR_AUX_PRESSURE_PICTURE = 3119;
