#pragma once
// Asks the kernel's main window for a plain answer (WM_NULL) within a short limit: a kernel that has
// gone answers nothing at once, a hung one nothing within the limit.

#include "apps/orvantis/watchdog/KernelProbe.h"
#include "platform/base/Types.h"

class KernelWindowProbe : public KernelProbe {
public:
    static constexpr UINT LimitMilliseconds = 300;

    bool Answers() override;
};
