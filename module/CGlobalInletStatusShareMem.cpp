/*
 * Opens the inlet status block with CShareMem's default access and declares the shared layout on
 * it.
 */
#include "module/CGlobalInletStatusShareMem.h"

#include "host/sharedstatus/GlobalStatusInletLayout.h"

CGlobalInletStatusShareMem::CGlobalInletStatusShareMem()
    : CShareMem(GlobalStatusInletLayout::BlockName, GlobalStatusInletLayout::DataSize,
                GlobalStatusInletLayout::MaxItems) {
    m_declared = GlobalStatusInletLayout::Declare(*this);
}
