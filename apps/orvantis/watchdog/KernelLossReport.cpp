/*
 * Builds an LC state that reads as a communication failure and sends it out through the kernel's
 * own publisher class.
 */
#include "apps/orvantis/watchdog/KernelLossReport.h"

#include "apps/inletkernel/LcState.h"

namespace {

constexpr int kStateUnknown = 0;
constexpr int kStateFault = 2;

LcState LostState(const std::string& errorText) {
    LcState state;
    state.error = kStateFault;
    state.errorText = errorText;
    state.notReady = kStateUnknown;
    state.statusText = "Communication Error";
    return state;
}

} // namespace

KernelLossReport::KernelLossReport()
    : m_publisher(KernelStatusPublisher::RecordChannel::DirectMessage, m_log) {}

void KernelLossReport::Report(HWND statusWindow, const std::string& errorText) {
    // Set at every report, since the caller may name another window each time.
    m_publisher.SetStatusWindow(statusWindow);
    m_publisher.Publish(LostState(errorText), 0.0, KernelStatusPublisher::SystemRecord::Now);
}
