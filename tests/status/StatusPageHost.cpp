/*
 * Gives a page a visible popup as its parent and pumps the session once the page is shown, so that
 * a display list read afterwards by control id holds what was painted.
 */
#include "StatusPageHost.h"

#include "platform/gdi/DisplayList.h"

StatusPageHost::StatusPageHost(TestSession& session)
    : m_session(session) {
    CreateEx(0, nullptr, "Status", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, nullptr);
}

BOOL StatusPageHost::Open(CGenericPropertyPage& page) {
    if (!page.Create(this))
        return FALSE;
    page.ShowWindow(SW_SHOW);
    m_session.DispatchPending();
    return TRUE;
}

std::vector<std::string> StatusPageHost::Painted(const CWnd& page, UINT id) {
    const CWnd* control = page.GetDlgItem(static_cast<int>(id));
    if (control == nullptr)
        return {"<no control>"};
    return control->GetDisplayList().Texts();
}
