#pragma once
// Ids of the framework test resources; framework_test.rc and the tests include this same header.

inline constexpr int IDC_PAGE_VALUE = 5001;
inline constexpr int IDC_PAGE_NOTE = 5002;
inline constexpr unsigned ID_TEST_FLOW = 49411;
inline constexpr unsigned ID_TEST_LAMP = 49413;
inline constexpr unsigned ID_TEST_RUN = 49417;
inline constexpr unsigned ID_TEST_LOAD = 49409;
inline constexpr unsigned ID_TEST_ORPHAN = 49430;
inline constexpr int IDB_TEST_PICTURE = 733;
