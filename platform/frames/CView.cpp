/*
 * Ties a child window to a document for as long as the window lives. Creation joins the document
 * named in the create context, and commands the view does not finish are passed on to that
 * document. Teardown can start from the window or from the destructor, and m_inDestructor tells
 * PostNcDestroy which of the two it is.
 */
#include "platform/frames/CView.h"

#include "platform/frames/CCmdUI.h"
#include "platform/frames/CDocument.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/window/CPaintDC.h"

const CRuntimeClass CView::runtimeClass = RuntimeClassFor<CView, CWnd>("CView");

const MessageTable& CView::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_CREATE>(&CView::OnCreate),
                                        On<WM_DESTROY>(&CView::OnDestroy),
                                        On<WM_PAINT>(&CView::OnPaint),
                                    }};
    return table;
}

CView::~CView() {
    // Set before DestroyWindow, so that a PostNcDestroy reached from this destructor does not
    // delete the object a second time.
    m_inDestructor = true;
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CFrameWnd* CView::GetParentFrame() const {
    return CFrameWnd::ParentFrameOf(this);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnDraw(CDC*) {}

void CView::OnActivateView(BOOL activate, CView*, CView*) {
    if (activate && m_hWnd != nullptr)
        SetFocus();
}

void CView::DoDataExchange(CDataExchange*) {}

BOOL CView::UpdateData(BOOL saveAndValidate) {
    if (m_hWnd == nullptr)
        return FALSE;
    return CDataExchange::Run(*this, saveAndValidate,
                              [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query) {
    // The document is asked only when the view's own answer does not end the route, so a handler
    // in the view wins over one in the document.
    if (CCmdUI::EndsRoute(CWnd::OnCmdMsg(id, code, extra, query), code, extra))
        return TRUE;
    return m_pDocument != nullptr &&
           CCmdUI::EndsRoute(m_pDocument->OnCmdMsg(id, code, extra, query), code, extra);
}

int CView::OnCreate(LPCREATESTRUCT create) {
    if (CWnd::OnCreate(create) == -1)
        return -1;
    // The cast is unchecked: a create parameter given to a view must be null or point to a
    // CCreateContext.
    const auto* context = static_cast<const CCreateContext*>(create->lpCreateParams);
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    // The frame lets go of the view here, before PostNcDestroy can delete it; otherwise its active
    // view would dangle.
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::PostNcDestroy() {
    if (m_bAutoDelete && !m_inDestructor)
        delete this;
}
