#pragma once
// Ids of the method page the command menu tests show (commands_test.rc).

inline constexpr int IDC_TEST_SOLVENT_A = 3001;
