#pragma once
// A status record reported to a status view's window as the inlet kernel reports it: its state words
// and texts in the shared-status items, the record in an extra-status copy-data block, then a system
// status message carrying its status text, on which the view refreshes all its pages. Shared by the
// viewer and the tests that drive the view.

#include "platform/base/Types.h"
#include "status/CCorvanMirelStatus.h"

class StatusReport {
public:
    static void PublishStates(const CCorvanMirelStatus& record);
    static void Send(HWND view, const CCorvanMirelStatus& record);
};
