#pragma once
// Ids of the inlet utilities' own dialog templates; InletUtilities.rc includes this same header.

inline constexpr int IDC_SELECT_PUMP_LIST = 1001;
