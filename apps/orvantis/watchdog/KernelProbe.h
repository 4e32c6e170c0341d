#pragma once
// Whether the inlet kernel answers now. The watchdog asks it at every check.

class KernelProbe {
public:
    virtual ~KernelProbe() = default;
    virtual bool Answers() = 0;
};
