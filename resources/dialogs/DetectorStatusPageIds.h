#pragma once
// Control ids of the detector status page (DetectorStatusPages.rc); the I/O page has none of its own.

// ---- Value fields (owner-drawn, disabled push buttons) ----
inline constexpr unsigned int IDC_PDA_SCAN_NUMBER = 1023;
inline constexpr unsigned int IDC_PDA_CURRENT_STATE = 1024;
