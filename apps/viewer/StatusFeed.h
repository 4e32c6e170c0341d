#pragma once
// The record of a viewer run, published as the inlet kernel publishes its status: the values, state
// words and texts in the status block (the general status text is the record's status text), the
// state words and texts in the shared-status items, and the record itself sent to a status view's
// window as the kernel sends it. The block goes when the feed goes.

#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "platform/base/Types.h"
#include "status/CCorvanMirelStatus.h"

#include <string>

class StatusFeed {
public:
    explicit StatusFeed(const CCorvanMirelStatus& record);

    // FALSE, and `error` says why, when the block could not be made.
    BOOL Publish(std::string& error);
    // The record in an extra-status copy-data block, then a system status message with its status
    // text: the view refreshes all its pages from it.
    void Report(HWND view) const;

private:
    void PublishBlock();

    CCorvanMirelStatus m_record;
    GlobalStatusInletWriter m_block;
};
