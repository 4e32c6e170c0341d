#pragma once
// Template and control ids of the timed events page and its event parameter dialogs (TimedEvents.rc).

// ---- Event parameter dialogs ----
inline constexpr unsigned int IDD_STREAM_SELECT_EVENTS = 724;
inline constexpr unsigned int IDD_SOLVENT_SELECT_EVENTS = 725;
inline constexpr unsigned int IDD_ALERT_EVENTS = 727;
inline constexpr unsigned int IDD_SWITCH_EVENTS = 728;
inline constexpr unsigned int IDD_TEMP_EVENTS = 729;
inline constexpr unsigned int IDD_WET_PRIME = 730;
inline constexpr unsigned int IDD_VENT_VALVE_EVENTS = 1741;

// ---- Choices of the radio dialogs, by place in their group ----
inline constexpr unsigned int IDC_EVENT_CHOICE_1 = 1024;
inline constexpr unsigned int IDC_EVENT_CHOICE_2 = 1026;
inline constexpr unsigned int IDC_EVENT_CHOICE_PULSE = 1027; // the switch's fourth, the alert's third
inline constexpr unsigned int IDC_EVENT_CHOICE_3 = 1028;
inline constexpr unsigned int IDC_EVENT_NO_CHANGE = 1029; // hidden and disabled, outside the group
inline constexpr unsigned int IDC_EVENT_PULSE_WIDTH = 1057;

// ---- Temperature dialog ----
inline constexpr unsigned int IDC_EVENT_TEMP_COLUMN = 1120; // hidden
inline constexpr unsigned int IDC_EVENT_TEMP_SAMPLE = 1121; // hidden and disabled
inline constexpr unsigned int IDC_EVENT_TEMPERATURE = 1060;

// ---- Timed events page ----
inline constexpr unsigned int IDC_EVENTS_FRAME = 1014;
inline constexpr unsigned int IDC_EVENTS_TIME = 1066;
inline constexpr unsigned int IDC_EVENTS_TYPES = 1005;
inline constexpr unsigned int IDC_EVENTS_LIST = 1172;
inline constexpr unsigned int IDC_EVENTS_ADD = 4030;
inline constexpr unsigned int IDC_EVENTS_CLEAR = 4031;
inline constexpr unsigned int IDC_EVENTS_DELETE = 4032;
