#pragma once
// The module's reader of the inlet kernel's status block "GLOBAL_STATUS_INLET", with its items declared
// in the block's order. Made at start-up and read through CGlobalInletStatus.

#include "host/sharedstatus/CShareMem.h"

class CGlobalInletStatusShareMem : public CShareMem {
public:
    CGlobalInletStatusShareMem();
    ~CGlobalInletStatusShareMem() override = default;

    // FALSE when a declaration was refused; reads then fail and give 0, 0.0 or the empty text.
    BOOL IsDeclared() const { return m_declared; }

private:
    BOOL m_declared = FALSE;
};
