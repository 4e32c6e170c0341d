#pragma once
// Ids of the display-controls test resources; status_controls_test.rc and the tests include this.

inline constexpr int IDD_STATUS_CONTROLS = 500;
inline constexpr int IDC_TEST_PICTURE = 5001;
inline constexpr int IDC_TEST_LABEL = 5002;
inline constexpr int IDC_TEST_LAMP = 5003;
inline constexpr int IDC_TEST_TEXT = 5004;
// Only this script has it.
inline constexpr int IDB_TEST_ONLY = 900;
// The same id as one of the module's own bitmaps, with a different picture.
inline constexpr int IDB_SHADOWED = 733;
