#include "platform/window/CPaintDC.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

namespace {

std::shared_ptr<DisplayList> ListOf(CWnd* window) {
    const WindowRecord* record =
        window != nullptr ? CWindowSession::Current().Windows().Find(window->GetSafeHwnd()) : nullptr;
    return record != nullptr ? record->displayList : std::make_shared<DisplayList>();
}

} // namespace

CPaintDC::CPaintDC(CWnd* window)
    : CPaintDC(window, ListOf(window)) {}

CPaintDC::CPaintDC(CWnd* window, std::shared_ptr<DisplayList> list)
    : CDC(list.get())
    , m_hWnd(window != nullptr ? window->GetSafeHwnd() : nullptr)
    , m_list(std::move(list)) {
    CWindowSession& session = CWindowSession::Current();
    m_list->Clear();
    m_ps.hdc = GetSafeHdc();
    const WindowRecord* record = session.Windows().Find(m_hWnd);
    if (record == nullptr)
        return;
    m_ps.fErase = record->erasePending ? TRUE : FALSE;
    m_ps.rcPaint = record->updateRect;
    session.Painting().Validate(m_hWnd);
    if (m_ps.fErase)
        m_ps.fErase = session.Send(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(GetSafeHdc()), 0) != 0
                          ? FALSE
                          : TRUE;
}

CPaintDC::~CPaintDC() {
    CWindowSession& session = CWindowSession::Current();
    if (session.Windows().IsWindow(m_hWnd)) {
        const HWND hwnd = m_hWnd;
        session.Observers().Notify([hwnd](WindowObserver& o) { o.WindowPainted(hwnd); });
    }
}
