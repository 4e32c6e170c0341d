#pragma once
// Tells every display that the kernel is lost, in the words the module knows: error state 2 with a
// "Communication Error" text, in the numbered status items and the block "GLOBAL_STATUS_INLET", the
// measured values cleared (a kernel that is gone measures nothing), then the instrument and system
// status records to the status view, which shows it on every page and the menus.

#include "apps/inletkernel/KernelStatusPublisher.h"
#include "apps/inletkernel/SessionLog.h"

#include <string>

class KernelLossReport {
public:
    KernelLossReport();

    void Report(HWND statusWindow, const std::string& errorText);

private:
    // The host writes no kernel log: it stays closed.
    SessionLog m_log;
    KernelStatusPublisher m_publisher;
};
