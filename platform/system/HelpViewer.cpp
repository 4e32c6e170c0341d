/*
 * Keeps the handler, the last request and a count in one state that the static methods share under
 * its mutex. ShowHelp records first and calls the handler afterwards, so a refused request is
 * counted as well.
 */
#include "platform/system/HelpViewer.h"

#include <mutex>

namespace {

struct HelpState {
    std::mutex mutex;
    HelpViewer::Handler handler;
    std::optional<HelpRequest> lastRequest;
    std::size_t requestCount = 0;
};

HelpState& State() {
    static HelpState state;
    return state;
}

} // namespace

BOOL HelpViewer::ShowHelp(const std::string& file, UINT command, std::uintptr_t data) {
    HelpState& state = State();
    const HelpRequest request{file, command, data};
    Handler handler;
    {
        std::lock_guard lock(state.mutex);
        state.lastRequest = request;
        ++state.requestCount;
        // A copy, so that SetHandler or Reset may replace the stored handler while this call still
        // runs the old one.
        handler = state.handler;
    }
    return handler ? handler(request) : TRUE;
}

HelpViewer::Handler HelpViewer::SetHandler(Handler handler) {
    HelpState& state = State();
    std::lock_guard lock(state.mutex);
    // The parameter now holds the previous handler, which is what gets returned.
    std::swap(state.handler, handler);
    return handler;
}

std::optional<HelpRequest> HelpViewer::LastRequest() {
    HelpState& state = State();
    std::lock_guard lock(state.mutex);
    return state.lastRequest;
}

std::size_t HelpViewer::RequestCount() {
    HelpState& state = State();
    std::lock_guard lock(state.mutex);
    return state.requestCount;
}

void HelpViewer::Reset() {
    HelpState& state = State();
    std::lock_guard lock(state.mutex);
    state.handler = nullptr;
    state.lastRequest.reset();
    state.requestCount = 0;
}
