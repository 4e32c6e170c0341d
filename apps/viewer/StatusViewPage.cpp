/*
 * Hosts the whole status view in a frame, as the real host would, and feeds it by messages. Open
 * starts the run, builds the frame and view, reports the record and only then shows the window. It
 * returns the window of the chosen page, or the frame when the whole view is wanted. The frame and
 * view are raw pointers because they delete themselves with their windows, so the window handle is
 * what tells whether they are still there.
 */
#include "StatusViewPage.h"

#include "host/framework/CGenericFrame.h"
#include "platform/controls/ControlInput.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/frames/FrameConstants.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelStatusView.h"

#include <algorithm>

namespace {

// The tab of each page the view holds, in its order.
int TabOf(ViewerOptions::StatusPageKind kind) {
    using Kind = ViewerOptions::StatusPageKind;
    // These numbers must match the order of the view's pages, since they serve both as tab index
    // and as page index.
    switch (kind) {
    case Kind::Solvent:
        return 0;
    case Kind::Valve:
        return 1;
    case Kind::Detector:
        return 2;
    case Kind::None:
        break;
    }
    return -1;
}

} // namespace

StatusViewPage::StatusViewPage(const ViewerOptions& options)
    : m_run(options)
    , m_pageIndex(TabOf(options.statusPageKind)) {}

StatusViewPage::~StatusViewPage() {
    // The user may have closed the frame already, which deletes the object behind m_frame. The
    // separately kept handle is therefore tested before the pointer is used. The window goes here,
    // before m_run is destroyed and shuts the module down.
    if (m_frameWindow != nullptr && IsWindow(m_frameWindow))
        m_frame->DestroyWindow();
}

HWND StatusViewPage::Open(std::string& error) {
    if (!m_run.Start(error) || !MakeView(error))
        return nullptr;
    m_run.Feed().Report(m_view->GetSafeHwnd());
    // The solvent page's general status line is polled once a second: the first poll now.
    if (CWnd* solvent = m_view->GetPage(0))
        solvent->SendMessage(WM_TIMER, 1);
    m_frame->ShowWindow(SW_SHOW);
    // No click is sent for tab 0. For the valve page the index is 1: its tab is clicked, and that
    // page's window is returned below.
    if (m_pageIndex > 0)
        ShowTab(m_pageIndex);
    if (m_pageIndex >= 0)
        return m_view->GetPage(m_pageIndex)->GetSafeHwnd();
    return m_frameWindow;
}

BOOL StatusViewPage::MakeView(std::string& error) {
    m_frame = new CGenericFrame;
    if (!m_frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 400))) {
        delete m_frame;
        m_frame = nullptr;
        error = "the host frame could not be made";
        return FALSE;
    }
    // Kept as soon as the frame exists, so the destructor also removes the frame when making the
    // view fails.
    m_frameWindow = m_frame->GetSafeHwnd();
    m_view = static_cast<CCorvanMirelStatusView*>(GetCorvanMirelStatusViewViewClass()->CreateObject());
    CRect client;
    m_frame->GetClientRect(&client);
    if (m_view == nullptr ||
        !m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, m_frame, AFX_IDW_PANE_FIRST)) {
        // Without a window the view does not delete itself.
        delete m_view;
        m_view = nullptr;
        error = "the status view could not be made";
        return FALSE;
    }
    m_frame->SetActiveView(m_view);
    m_view->OnInitialUpdate();
    // Has to wait until the view has its pages, because it measures their templates.
    FitFrameToPages();
    return TRUE;
}

void StatusViewPage::FitFrameToPages() {
    // The pages already fill the tab's area: their templates give the size they need.
    CRect pages;
    for (int index = 0; index < m_view->GetPageCount(); ++index) {
        const auto page =
            ResourceChain::FindDialog(ResourceId(m_view->GetPage(index)->GetTemplateName().GetStdString()));
        if (page == nullptr)
            continue;
        const CRect size = DialogBuilder::PixelRect(TemplateRect{0, 0, page->rect.width, page->rect.height});
        // Width and height are maximised separately: pages of 300 by 200 and 280 by 240 pixels
        // need an area of 300 by 240. A page without a template is left out.
        pages.right = std::max(pages.right, size.Width());
        pages.bottom = std::max(pages.bottom, size.Height());
    }
    // With TRUE, AdjustRect goes from the display area to the full tab control, adding room for
    // tabs and borders. Left and top can turn negative, hence Width and Height below.
    m_view->GetTabControl().AdjustRect(TRUE, &pages);
    CRect frame;
    CRect client;
    m_frame->GetWindowRect(&frame);
    m_frame->GetClientRect(&client);
    // The frame's outer size less its client size is what border and caption take up. If the pages
    // need 310 by 270, and a 640 by 400 frame has a client area of 632 by 373, the frame becomes
    // 318 by 297.
    m_frame->MoveWindow(0, 0, pages.Width() + frame.Width() - client.Width(),
                        pages.Height() + frame.Height() - client.Height());
    m_frame->RecalcLayout();
}

void StatusViewPage::ShowTab(int index) {
    ControlInput::ClickTab(m_view->GetTabControl().GetSafeHwnd(), index);
}
