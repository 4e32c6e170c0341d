/*
 * Gives the resource numbers names as compile-time constants, with one macro among them that
 * another id is computed from. The numbers are written out by hand and nothing here checks them
 * for duplicates, so a new id has to be compared with the existing ones.
 */
#pragma once
// Ids of the test resources; test.rc and the tests include this same header.

inline constexpr int IDD_EVERYTHING = 100;
inline constexpr int IDR_MAINMENU = 101;
inline constexpr int IDR_EXTENDEDMENU = 102;
inline constexpr int IDB_PICTURE = 104;
inline constexpr int IDC_DRAG = 105;
inline constexpr int IDD_SWITCH_EVENTS = 728;

inline constexpr int IDC_COLUMN_LABEL = 1000;
#define IDC_FLOW 1001
// Follows IDC_FLOW, so it is 1001 + 1 = 1002. Raising IDC_FLOW to 1002 would move this to 1003,
// the number IDC_LIST already has.
inline constexpr unsigned int IDC_SWITCH = IDC_FLOW + 1;
inline constexpr int IDC_LIST = 1003;
inline constexpr int IDC_ADD = 1004;
inline constexpr int IDC_MANUAL = 1005;
inline constexpr int IDC_SYNC = 1006;
inline constexpr int IDC_MANUAL_RADIO = 1007;
inline constexpr int IDC_A1 = 1008;
inline constexpr int IDC_A2 = 1009;
inline constexpr int IDC_ICON = 1010;
inline constexpr int IDC_PICTURE = 1011;
inline constexpr int IDC_TABLE = 1012;
inline constexpr int IDC_TABS = 1013;
inline constexpr int IDC_SPIN = 1014;
inline constexpr int IDC_VALUE = 1015;
inline constexpr int IDC_LAMP = 1016;
inline constexpr int IDC_TEXT = 1017;
inline constexpr int IDC_CENTRED = 1018;
inline constexpr int IDC_SCROLL = 1019;
inline constexpr int IDC_ON = 1024;

inline constexpr int ID_FLOW_ON = 49411;
inline constexpr int ID_LAMP_ON = 49413;
inline constexpr int ID_RUN_METHOD = 49417;
inline constexpr int ID_LOAD_METHOD = 49409;
inline constexpr int ID_COMMUNICATIONS = 49424;
inline constexpr int ID_DIAGNOSTICS = 49426;
