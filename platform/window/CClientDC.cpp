#include "platform/window/CClientDC.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

namespace {

std::shared_ptr<DisplayList> ListOf(HWND hwnd) {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(hwnd);
    return record != nullptr ? record->displayList : std::make_shared<DisplayList>();
}

} // namespace

CClientDC::CClientDC(CWnd* window)
    : CClientDC(window != nullptr ? window->GetSafeHwnd() : nullptr,
                ListOf(window != nullptr ? window->GetSafeHwnd() : nullptr)) {}

CClientDC::CClientDC(HWND hwnd, std::shared_ptr<DisplayList> list)
    : CDC(list.get())
    , m_hWnd(hwnd)
    , m_list(std::move(list)) {}

CClientDC::~CClientDC() {
    CWindowSession& session = CWindowSession::Current();
    if (session.Windows().IsWindow(m_hWnd)) {
        const HWND hwnd = m_hWnd;
        session.Observers().Notify([hwnd](WindowObserver& o) { o.WindowPainted(hwnd); });
    }
}
