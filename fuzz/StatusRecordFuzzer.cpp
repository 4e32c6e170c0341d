// Status records as they arrive from the inlet kernel: a copy-data block delivered to the status
// view, the wire bytes turned into the current record, and the record shown on the status pages. The first
// input byte chooses the message, the rest is the block.

#include "config/ConfigurationStore.h"
#include "host/framework/CGenericFrame.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/FrameConstants.h"
#include "platform/system/TemporarySession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CCorvanMirelStatusView.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The status view as the host holds it: the pane of a host frame, made by its run-time class, in the
// layout with the auxiliary pump so that every value is shown.
class StatusViewHost {
public:
    StatusViewHost() {
        m_frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500));
        m_application.m_pMainWnd = m_frame;
        SetGradientMode(4);
        m_view = static_cast<CCorvanMirelStatusView*>(GetCorvanMirelStatusViewViewClass()->CreateObject());
        if (m_view == nullptr || !m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                                                 CRect(0, 0, 600, 400), m_frame, AFX_IDW_PANE_FIRST))
            std::abort();
        m_frame->SetActiveView(m_view);
        m_view->OnInitialUpdate();
    }
    void Deliver(COPYDATASTRUCT& block) {
        m_view->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
        CWindowSession::Current().DispatchPending();
        // What the module holds, shows and passes on is always terminated within its field.
        const CCorvanMirelStatus& current = CCorvanMirelStatusView::CurrentStatus();
        for (const StatusTextField* text : {&current.notReadyInfo, &current.errorInfo, &current.statusInfo,
                                            &current.stopText, &current.spareText1, &current.spareText2}) {
            if (text->View().size() > StatusTextField::MaxLength)
                std::abort();
        }
    }

private:
    CWinApp m_application;
    CGenericFrame* m_frame = new CGenericFrame;
    CCorvanMirelStatusView* m_view = nullptr;
};

TemporarySession* g_session = nullptr;
StatusViewHost* g_host = nullptr;

// The message the first byte names: the three record messages, or a number from the next two bytes.
ULONG_PTR MessageOf(const std::uint8_t* data, std::size_t size, std::size_t& used) {
    used = 1;
    switch (data[0] % 4) {
    case 0:
        return WM_CORVANMIREL_EXTRASTATUS;
    case 1:
        return WM_CORVANMIREL_EXTRASTATUS_DIRECT;
    case 2:
        return WM_INLETKERNEL_SYSTEMSTATUS.Number();
    default:
        if (size < 3)
            return 0;
        used = 3;
        return static_cast<ULONG_PTR>(data[1]) | static_cast<ULONG_PTR>(data[2]) << 8;
    }
}

// A normal end (the run's time is up) removes the session's files and leaves at once: message tables
// first used during the run are already destroyed by then, so the windows that use them must not be
// torn down. Crashes end through the fuzzer's own paths, not through here.
void RemoveSessionFilesAndLeave() {
    delete g_session;
    std::_Exit(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A session of its own, removed at the end, so a run leaves nothing in the runtime folder.
    g_session = new TemporarySession("fuzz-status-records");
    CWindowSession::Install(std::make_unique<CWindowSession>(std::make_unique<VirtualClock>()));
    if (!CorvanMirelModule::Startup())
        std::abort();
    g_host = new StatusViewHost;
    std::atexit(RemoveSessionFilesAndLeave);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t used = 0;
    COPYDATASTRUCT block{};
    block.dwData = MessageOf(data, size, used);
    block.cbData = static_cast<DWORD>(size - used);
    // The block ends where the input ends, so a read past it is caught.
    block.lpData = const_cast<std::uint8_t*>(data + used);
    g_host->Deliver(block);
    return 0;
}
