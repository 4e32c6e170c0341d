/*
 * Builds a document that holds one method, then opens windowed views over it. OpenView adds the
 * pages, creates the view, ties it to the document and lets the frame send the initial update, in
 * that order. Frame handles are kept so that the destructor can close what was opened.
 */
#include "MethodDocumentViews.h"

#include "platform/controls/ControlInput.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/FrameConstants.h"
#include "platform/window/WindowApi.h"

MethodDocumentViews::MethodDocumentViews(const CorvanMirelMethod* method) {
    if (method != nullptr)
        data->SetMethod(*method);
    document->AddData(data);
}

MethodDocumentViews::~MethodDocumentViews() {
    // The body runs before the members are destroyed, so the views close while the document still
    // lives; a handle whose window has already gone is skipped.
    for (HWND frame : m_frames) {
        if (::IsWindow(frame))
            CWnd::FromHandle(frame)->DestroyWindow();
    }
}

CGenericPropertyView& MethodDocumentViews::OpenView(std::initializer_list<CGenericPropertyPage*> pages) {
    // Side by side, so that a click meant for one view never lands on another.
    const int left = static_cast<int>(m_frames.size()) * 720;
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "Method", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(left, 0, left + 700, 400));
    m_frames.push_back(frame->GetSafeHwnd());
    auto* view = new CGenericPropertyView;
    view->m_strDataTypeName = CCorvanMirelViewsData::dataTypeName;
    for (CGenericPropertyPage* page : pages)
        view->AddPage(page);
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 380), frame, AFX_IDW_PANE_FIRST);
    document->AddView(view);
    frame->SetActiveView(view);
    frame->InitialUpdateFrame(document.get(), TRUE);
    DispatchPending();
    return *view;
}

bool MethodDocumentViews::ClickTab(CGenericPropertyView& view, int index) {
    return ControlInput::ClickTab(view.GetTabControl().GetSafeHwnd(), index);
}
