#pragma once
// The status view's copy-data step (CCorvanMirelStatusView::OnCopyData): WM_COPYDATA carries a
// status record across the process boundary, with the number of the message to deliver in dwData
// and the record's wire bytes in lpData.

#include "platform/base/Types.h"

class CWnd;

class StatusDelivery {
public:
    // Sends `window` the message dwData synchronously, with wParam as it came and lParam = lpData, and
    // answers TRUE whatever the handler answers. A block shorter than the record its message carries
    // is delivered with lParam 0 (a message without a record), so it is never read past its end. Only
    // registered message numbers are delivered: a block cannot make the window act on a system message,
    // nor on a number nobody registered in the session.
    static BOOL DeliverCopyData(CWnd& window, WPARAM wParam, LPARAM copyData);

private:
    static bool IsRegistered(UINT message);
};
