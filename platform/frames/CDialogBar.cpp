/*
 * Makes a control bar from a dialog template, so that it docks like a bar and holds controls like
 * a dialog. Create builds the window and keeps the template's size, which CalcFixedLayout hands to
 * the frame's layout. Idle updates walk the child controls through the frame's command route, and
 * UpdateData runs DoDataExchange over them.
 */
#include "platform/frames/CDialogBar.h"

#include "platform/dialogs/EmbeddedControlTypes.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/TemplateChildWindow.h"

namespace {

// Controls without an id of their own (IDC_STATIC).
constexpr UINT kStaticId = 0xFFFF;

} // namespace

const CRuntimeClass CDialogBar::runtimeClass = RuntimeClassFor<CDialogBar, CControlBar>("CDialogBar");

const MessageTable& CDialogBar::GetThisMessageMap() {
    static const MessageTable table{&CControlBar::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_EMBEDDED_EVENT, &CDialogBar::OnEmbeddedEvent),
                                    }};
    return table;
}

BOOL CDialogBar::Create(CWnd* parent, const ResourceId& templateId, UINT style, UINT id) {
    if (m_hWnd != nullptr || parent == nullptr)
        return FALSE;
    // One argument carries both kinds of style: the CBRS_ bits stay here, and the rest goes to the
    // window.
    m_dwStyle = style & CBRS_ALL;
    const DWORD windowStyle = (style & ~CBRS_ALL) | WS_VISIBLE;
    TemplateChildWindow::Result made =
        TemplateChildWindow::Create(*this, templateId, windowStyle, nullptr, parent, id);
    if (made.dialogTemplate == nullptr)
        return FALSE;
    m_template = templateId;
    m_creationProblems = std::move(made.problems);
    // Must be set before RecalcLayout below, which asks CalcFixedLayout for this size.
    m_sizeDefault = TemplateChildWindow::SizeOf(*made.dialogTemplate);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    if (!stretch)
        return m_sizeDefault;
    // A 200 by 30 template gives 32767 by 30 on a horizontal side and 200 by 32767 on a vertical
    // one.
    return horizontal ? CSize(wholeLength, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, wholeLength);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL) {
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(child->GetDlgCtrlID());
        if (id == 0 || id == kStaticId)
            continue;
        CCmdUI element;
        element.m_nID = id;
        element.m_pOther = child;
        // The frame passes TRUE to its bars, but FALSE is used here so that plain dialog controls
        // without a handler stay enabled.
        element.DoUpdate(target, FALSE);
    }
}

void CDialogBar::DoDataExchange(CDataExchange*) {}

BOOL CDialogBar::UpdateData(BOOL saveAndValidate) {
    if (m_hWnd == nullptr)
        return FALSE;
    return CDataExchange::Run(*this, saveAndValidate,
                              [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

LRESULT CDialogBar::OnEmbeddedEvent(WPARAM, LPARAM event) {
    return DispatchEmbeddedEvent(*this, event);
}
