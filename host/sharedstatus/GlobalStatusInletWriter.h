#pragma once
// The writer side of "GLOBAL_STATUS_INLET", for the inlet kernel: declares the items, publishes the
// block with every value zero, and removes it when destroyed, so readers see the status as unknown
// (failed reads) once the kernel has gone.
//
//     GlobalStatusInletWriter status;
//     status.SetInteger(GlobalStatusInletLayout::ErrorState, 1);
//     status.SetFloat(GlobalStatusInletLayout::PumpFlow, 250.0f);

#include "host/sharedstatus/CShareMem.h"
#include "host/sharedstatus/GlobalStatusInletLayout.h"

#include <string>

class GlobalStatusInletWriter {
public:
    GlobalStatusInletWriter();
    ~GlobalStatusInletWriter();
    GlobalStatusInletWriter(const GlobalStatusInletWriter&) = delete;
    GlobalStatusInletWriter& operator=(const GlobalStatusInletWriter&) = delete;

    // FALSE when the block could not be made (LastError says why).
    BOOL IsPublished() const { return m_published; }
    const std::string& LastError() const { return m_block.LastError(); }

    // Each FALSE for an item of another kind or number, or when the block is not there.
    BOOL SetInteger(int item, int value) { return m_block.SetValue(item, value); }
    BOOL SetFloat(int item, float value) { return m_block.SetValue(item, value); }
    BOOL SetText(int item, LPCTSTR text) { return m_block.SetValue(item, text); }

private:
    CShareMem m_block;
    BOOL m_published = FALSE;
};
