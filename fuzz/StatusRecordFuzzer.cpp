// Status records as they arrive from the inlet kernel: a copy-data block delivered to a window as
// the status view receives it, the wire bytes turned into the current record, and the record shown
// on the status pages. The first input byte chooses the message, the rest is the block.

#include "config/ConfigurationStore.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/base/SessionScope.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/MessageTable.h"
#include "platform/window/VirtualClock.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CCorvanMirelValveStatusPage.h"
#include "status/CInletSystemStatus.h"
#include "status/StatusDelivery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Stands for the status view: takes each record as it arrives and refreshes its pages with it.
class CStatusReceiverWnd : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {
                OnRegistered(WM_CORVANMIREL_EXTRASTATUS, &CStatusReceiverWnd::OnInstrumentStatus),
                OnRegistered(WM_CORVANMIREL_EXTRASTATUS_DIRECT, &CStatusReceiverWnd::OnInstrumentStatus),
                OnRegistered(WM_INLETKERNEL_SYSTEMSTATUS, &CStatusReceiverWnd::OnSystemStatus),
                OnMessage(WM_COPYDATA, &CStatusReceiverWnd::OnCopyData),
            }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CStatusReceiverWnd() {
        CreateEx(0, nullptr, "Status", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, nullptr);
        SetGradientMode(4); // the layout with the auxiliary pump shows every value
        Open(m_solventPage);
        Open(m_valvePage);
        Open(m_detectorPage);
    }

private:
    void Open(CGenericPropertyPage& page) {
        if (!page.Create(this))
            std::abort();
        page.ShowWindow(SW_SHOW);
    }

    template <class Page> void Refresh(Page& page) {
        page.UpdateFromStatus(CorvanMirelModule::CurrentStatus(), 1);
        page.UpdateData(FALSE);
    }

    LRESULT OnInstrumentStatus(WPARAM, LPARAM lParam) {
        if (lParam == 0)
            return 0;
        CCorvanMirelStatus& current = CorvanMirelModule::CurrentStatus();
        current.AssignFromWire(reinterpret_cast<const void*>(lParam), CCorvanMirelStatus::WireSize);
        // What the module holds, shows and passes on is always terminated within its field.
        for (const StatusTextField* text : {&current.notReadyInfo, &current.errorInfo, &current.statusInfo,
                                            &current.stopText, &current.spareText1, &current.spareText2}) {
            if (text->View().size() > StatusTextField::MaxLength)
                std::abort();
        }
        Refresh(m_solventPage);
        Refresh(m_valvePage);
        Refresh(m_detectorPage);
        CWindowSession::Current().DispatchPending();
        return 1;
    }

    LRESULT OnSystemStatus(WPARAM, LPARAM lParam) {
        if (lParam == 0)
            return 0;
        const auto status =
            CInletSystemStatus::FromWire(reinterpret_cast<const void*>(lParam), CInletSystemStatus::WireSize);
        if (!status)
            std::abort();
        status->GetErrorInfo();
        status->GetNotReadyInfo();
        return 1;
    }

    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam) {
        return StatusDelivery::DeliverCopyData(*this, wParam, lParam);
    }

    CCorvanMirelSolventStatusPage m_solventPage{"CorvanMirel_SolventStatusPage_AuxC"};
    CCorvanMirelValveStatusPage m_valvePage;
    CCorvanMirelPDAStatusPage m_detectorPage;
};

CStatusReceiverWnd* g_receiver = nullptr;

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

// Everything made at start goes before the statics it refers to (the message tables) are destroyed.
void TearDown() {
    delete g_receiver;
    CorvanMirelModule::Shutdown();
    CWindowSession::Install(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SessionScope::SetName("fuzz-status-records");
    CWindowSession::Install(std::make_unique<CWindowSession>(std::make_unique<VirtualClock>()));
    Registry::Install(std::make_unique<MemoryRegistryBackend>());
    if (!CorvanMirelModule::Startup())
        std::abort();
    g_receiver = new CStatusReceiverWnd;
    std::atexit(TearDown);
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
    g_receiver->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
    return 0;
}
