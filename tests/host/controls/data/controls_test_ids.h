#pragma once
// Ids of the embedded-controls test resources; controls_test.rc and the tests include this header.

inline constexpr int IDD_LAMP_AND_TEXT = 400;
inline constexpr int IDC_TEST_LAMP = 4001;
inline constexpr int IDC_TEST_TEXT = 4002;
