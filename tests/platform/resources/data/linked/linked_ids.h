#pragma once
// Ids of the linked test library's resources.

inline constexpr int IDS_LINKED_GREETING = 7001;
