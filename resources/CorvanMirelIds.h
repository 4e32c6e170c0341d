#pragma once
// Ids of the module's resources. CorvanMirel.rc and the module's code include this same header.
// Command ids double as the ids of their status-bar prompts in the string table.

// ---- Commands of the control and tools menus ----
inline constexpr unsigned int ID_LOAD_ALL_VIEWS = 49409;
inline constexpr unsigned int ID_LOAD_CURRENT_PAGE = 49410;
inline constexpr unsigned int ID_PUMP_ON = 49411;
inline constexpr unsigned int ID_LAMP_ON = 49413;
inline constexpr unsigned int ID_DAD_START = 49415;
inline constexpr unsigned int ID_DAD_STOP = 49416;
inline constexpr unsigned int ID_RUN_METHOD = 49417;
inline constexpr unsigned int ID_RUN_GRADIENT = 49418;
inline constexpr unsigned int ID_RESET_INJECTOR = 49420;
inline constexpr unsigned int ID_RESET_COMMS = 49421;
inline constexpr unsigned int ID_PURGE_AND_PRIME_ON = 49422;
inline constexpr unsigned int ID_PUMP_ON_NO_RAMP = 49423;
inline constexpr unsigned int ID_TOOLS_COMMUNICATIONS = 49424;
inline constexpr unsigned int ID_TOOLS_USER_CONFIGURATION = 49425;
inline constexpr unsigned int ID_TOOLS_DIAGNOSTICS = 49426;
inline constexpr unsigned int ID_TOOLS_PLATE_GENERATOR = 33086;
inline constexpr unsigned int ID_TOOLS_BED_LAYOUT = 33087;
inline constexpr unsigned int ID_TOOLS_FEEDER_PLATE = 33088;

// ---- Strings that are not command prompts ----
// Picture captions of the status dialog bar.
inline constexpr unsigned int IDS_RETENTION_TIME = 49422;
inline constexpr unsigned int IDS_LC_PRESSURE = 49423;
inline constexpr unsigned int IDS_FLOW_RATE = 49424;
inline constexpr unsigned int IDS_GRADIENT_A = 49425;
inline constexpr unsigned int IDS_GRADIENT_B = 49426;
inline constexpr unsigned int IDS_GRADIENT_C = 49427;
// Carried for the host; the module does not use them.
inline constexpr unsigned int IDS_INLET_EDITOR = 49428;
inline constexpr unsigned int IDS_TUNE_PAGE = 49429;
inline constexpr unsigned int IDS_MS_METHOD_EDITOR = 49430;

// ---- Bitmaps ----
// Headers of the status dialog bar.
inline constexpr unsigned int IDB_HEADER_ACQUISITION = 127;
inline constexpr unsigned int IDB_HEADER_LC_BINARY = 128;
inline constexpr unsigned int IDB_HEADER_AUX_PUMP_C = 129;
inline constexpr unsigned int IDB_HEADER_LC_TERNARY = 130;
// Pictures of the status displays.
inline constexpr unsigned int IDB_THERMOMETER = 731;
inline constexpr unsigned int IDB_TWO_BOTTLES = 733;
inline constexpr unsigned int IDB_PRESSURE_GAUGE = 734;
inline constexpr unsigned int IDB_STOPWATCH = 735;
inline constexpr unsigned int IDB_BOTTLE_B = 738;
inline constexpr unsigned int IDB_BOTTLE_C = 739;
inline constexpr unsigned int IDB_BOTTLE_A = 740;
inline constexpr unsigned int IDB_STREAM_SELECT_VALVE = 4047;
inline constexpr unsigned int IDB_VENT_VALVE = 4049;
inline constexpr unsigned int IDB_INJECTION_VALVE = 4050;

// ---- Cursors ----
// Shown while a row is dragged onto a timetable.
inline constexpr unsigned int IDC_DRAG_ROW = 105;
