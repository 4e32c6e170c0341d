/*
 * Makes a view whose window and controls come from a dialog template. Create builds them and keeps
 * the template's size and the list of controls that failed; later OnInitialUpdate fills the
 * controls through UpdateData, and key presses pass through the dialog keyboard handling before
 * the view's own.
 */
#include "platform/frames/CFormView.h"

#include "platform/dialogs/DialogKeyboard.h"
#include "platform/dialogs/EmbeddedControlTypes.h"
#include "platform/frames/TemplateChildWindow.h"

const CRuntimeClass CFormView::runtimeClass = RuntimeClassFor<CFormView, CView>("CFormView");

const MessageTable& CFormView::GetThisMessageMap() {
    static const MessageTable table{&CView::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_EMBEDDED_EVENT, &CFormView::OnEmbeddedEvent),
                                    }};
    return table;
}

CFormView::CFormView(const ResourceId& templateId)
    : m_template(templateId) {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       LPVOID createParam) {
    if (m_hWnd != nullptr)
        return FALSE;
    TemplateChildWindow::Result made =
        TemplateChildWindow::Create(*this, m_template, style, &rect, parent, id, createParam);
    // A missing template is the sign of failure; the stored size and problems are then left
    // untouched.
    if (made.dialogTemplate == nullptr)
        return FALSE;
    m_creationProblems = std::move(made.problems);
    m_templateSize = TemplateChildWindow::SizeOf(*made.dialogTemplate);
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    // Runs before the base's step, which then finds the controls already filled.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* message) {
    if (message != nullptr && message->message == WM_KEYDOWN &&
        DialogKeyboard::Process(*this, *message, true))
        return TRUE;
    return CView::PreTranslateMessage(message);
}

LRESULT CFormView::OnEmbeddedEvent(WPARAM, LPARAM event) {
    return DispatchEmbeddedEvent(*this, event);
}
