#pragma once
// Told of every instrument status record the status view receives, before the view handles it:
// `record` is valid during the call only.

#include <cstdint>
#include <span>

class StatusReportListener {
public:
    virtual ~StatusReportListener() = default;
    virtual void InstrumentRecordArrived(std::span<const std::uint8_t> record) = 0;
    // The hook goes with its frame while the listener may stay: it is told nothing more, and need not
    // remove itself.
    virtual void HookGone() {}
};
