#pragma once
// Ids of the bed-layout library's resources; BedLayout.rc includes this same header.

inline constexpr int IDC_BED_LAYOUT_BED1 = 1101;
inline constexpr int IDC_BED_LAYOUT_BED2 = 1102;
