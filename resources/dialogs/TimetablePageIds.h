#pragma once
// Controls of the two timetable pages: the gradient timetable and the auxiliary pump's flow timetable
// share every id; only the gradient page has the percentage fields.

inline constexpr unsigned int IDC_TIMETABLE_ENTRY_GROUP = 4044;
inline constexpr unsigned int IDC_TIMETABLE_TIME = 4022;
inline constexpr unsigned int IDC_TIMETABLE_B_LABEL = 4039;
inline constexpr unsigned int IDC_TIMETABLE_B = 4023;
inline constexpr unsigned int IDC_TIMETABLE_C_LABEL = 4040;
inline constexpr unsigned int IDC_TIMETABLE_C = 4020;
inline constexpr unsigned int IDC_TIMETABLE_FLOW = 4007;
inline constexpr unsigned int IDC_TIMETABLE_CURVE_LABEL = 4027;
inline constexpr unsigned int IDC_TIMETABLE_CURVE = 4028;
inline constexpr unsigned int IDC_TIMETABLE_ADD = 4030;
inline constexpr unsigned int IDC_TIMETABLE_CLEAR = 4031;
inline constexpr unsigned int IDC_TIMETABLE_DELETE = 4032;
inline constexpr unsigned int IDC_TIMETABLE_TABLE = 4029;
