#pragma once
// Control ids of the pump's initial conditions, initial events and method type pages
// (PumpMethodPages.rc).

// ---- Initial conditions, all three layouts ----
inline constexpr unsigned int IDC_INITIAL_SELECT_A1 = 3057; // first of the A solvent radio group
inline constexpr unsigned int IDC_INITIAL_SELECT_A2 = 3058;
inline constexpr unsigned int IDC_INITIAL_SELECT_A3 = 3059;
inline constexpr unsigned int IDC_INITIAL_NAME_A1 = 3065;
inline constexpr unsigned int IDC_INITIAL_NAME_A2 = 3064;
inline constexpr unsigned int IDC_INITIAL_NAME_A3 = 3063;
inline constexpr unsigned int IDC_INITIAL_PERCENT_B = 4001;
inline constexpr unsigned int IDC_INITIAL_PERCENT_B_LABEL = 4039;
inline constexpr unsigned int IDC_INITIAL_NAME_B = 3062;
inline constexpr unsigned int IDC_INITIAL_PUMP_SYNCHRONISATION = 3098;
inline constexpr unsigned int IDC_INITIAL_FLOW = 4007;
inline constexpr unsigned int IDC_INITIAL_RUN_TIME = 4005;
inline constexpr unsigned int IDC_INITIAL_LOW_PRESSURE = 4004;
inline constexpr unsigned int IDC_INITIAL_HIGH_PRESSURE = 4003;
inline constexpr unsigned int IDC_INITIAL_COLUMN_TEMPERATURE = 4009;
inline constexpr unsigned int IDC_INITIAL_COLUMN_RANGE = 3066;
inline constexpr unsigned int IDC_INITIAL_COLUMN_NAME = 3067;
inline constexpr unsigned int IDC_INITIAL_RUN_TIME_LABEL = 4011;      // binary and ternary
inline constexpr unsigned int IDC_INITIAL_LOW_PRESSURE_LABEL = 4013;  // binary and ternary
inline constexpr unsigned int IDC_INITIAL_HIGH_PRESSURE_LABEL = 4014; // binary and ternary
inline constexpr unsigned int IDC_INITIAL_FLOW_LABEL = 4015;          // ternary and auxiliary pump

// ---- Initial conditions, ternary: solvent C ----
inline constexpr unsigned int IDC_INITIAL_PERCENT_C = 4000;
inline constexpr unsigned int IDC_INITIAL_PERCENT_C_LABEL = 4040;
inline constexpr unsigned int IDC_INITIAL_TEMPERATURE_LABEL = 4016;
inline constexpr unsigned int IDC_INITIAL_RANGE_LABEL = 4019;

// ---- Initial conditions: solvent C's name (ternary) or the auxiliary pump's (auxiliary pump) ----
inline constexpr unsigned int IDC_INITIAL_NAME_C = 3052;

// ---- Initial conditions, binary with the auxiliary pump C ----
inline constexpr unsigned int IDC_INITIAL_AUX_FLOW = 4012;
inline constexpr unsigned int IDC_INITIAL_AUX_LOW_PRESSURE = 4028;
inline constexpr unsigned int IDC_INITIAL_AUX_HIGH_PRESSURE = 4030;

// ---- Initial events ----
inline constexpr unsigned int IDC_EVENTS_SWITCH_1 = 3080;
inline constexpr unsigned int IDC_EVENTS_SWITCH_2 = 3081;
inline constexpr unsigned int IDC_EVENTS_STREAM_SELECT = 3082;
inline constexpr unsigned int IDC_EVENTS_DIVERTER = 3083; // hidden, never exchanged
inline constexpr unsigned int IDC_EVENTS_VENT_VALVE = 3084;

// ---- Method type ----
inline constexpr unsigned int IDC_METHOD_TYPE_NORMAL = 3050; // first of the method type radio group
inline constexpr unsigned int IDC_METHOD_TYPE_COLUMN_CONDITION = 3051;
inline constexpr unsigned int IDC_METHOD_TYPE_EQUILIBRATE = 3052;
inline constexpr unsigned int IDC_METHOD_TYPE_WET_PRIME = 3053;
inline constexpr unsigned int IDC_METHOD_TYPE_RUN_EVENT_TABLE = 3088;
inline constexpr unsigned int IDC_METHOD_TYPE_PURGE_A = 3089;
inline constexpr unsigned int IDC_METHOD_TYPE_PURGE_B = 3090;
inline constexpr unsigned int IDC_METHOD_TYPE_PURGE_C = 3091;
inline constexpr unsigned int IDC_METHOD_TYPE_NUMBER_OF_VOLUMES = 3093;
