#pragma once
// Template and control ids of the configuration, plate feeder and inject dialogs
// (ConfigurationDialogs.rc).

// ---- Templates ----
inline constexpr unsigned int IDD_PLATE_FEEDER = 118;
inline constexpr unsigned int IDD_INJECT = 723;
inline constexpr unsigned int IDD_USER_CONFIGURATION = 1739;
inline constexpr unsigned int IDD_COMMUNICATIONS = 1740;

// ---- Communications ----
inline constexpr unsigned int IDC_COMMS_GPIB_ADDRESS = 3085; // hidden and disabled
inline constexpr unsigned int IDC_COMMS_PORT = 3086;

// ---- User configuration ----
inline constexpr unsigned int IDC_USER_SYRINGE_SIZE = 3084;
inline constexpr unsigned int IDC_USER_LOOP_VOLUME = 3085;
inline constexpr unsigned int IDC_USER_BUFFER_VOLUME = 3048;
inline constexpr unsigned int IDC_USER_NEEDLE_TUBING_VOLUME = 3049;
inline constexpr unsigned int IDC_USER_TERNARY_GRADIENT = 3050; // first of the solvent C radio group
inline constexpr unsigned int IDC_USER_AUXILIARY_PUMP = 3054;

// ---- Plate feeder ----
inline constexpr unsigned int IDC_FEEDER_PLATE_EXCHANGE = 3099;
inline constexpr unsigned int IDC_FEEDER_UNLOADING_UNLOAD = 3100;
inline constexpr unsigned int IDC_FEEDER_UNLOADING_DONE = 3101;
inline constexpr unsigned int IDC_FEEDER_LOADING_LOAD = 3102;
inline constexpr unsigned int IDC_FEEDER_LOADING_DONE = 3103;

// ---- Inject ----
inline constexpr unsigned int IDC_INJECT_VOLUME = 4051;
inline constexpr unsigned int IDC_INJECT_VIAL_REFERENCE = 4052;
