#pragma once
// The bed-layout library's entry points.

#include "platform/base/Types.h"

class CWnd;

// Records the default layout (every bed holding a 96 well plate) for each bed that has no valid
// plate recorded yet; a layout already recorded is left as it is. Nonzero when the layout is
// recorded afterwards.
BOOL CreateDefaultBedsAndPlates();

// Shows the bed-layout dialog modally over the recorded layout (the default when none is). OK
// records the chosen layout and answers 1; any other end changes nothing and answers 0.
int ShowBedLayoutDialog(CWnd* parent = nullptr);
