#pragma once
// Qt's keys as the platform's virtual keys.

#include "platform/base/Types.h"

class KeyMapping {
public:
    // 0 for a key the platform has no code for.
    static UINT VirtualKeyOf(int qtKey);
};
