/*
 * Builds a working document, frame and view with three value pages, and drives them through their
 * real controls. The constructor attaches the data and pages before the view is created, then runs
 * the initial update. The helpers reach a page's edit field or a tab by zero-based index.
 */
#include "ThreePageView.h"

#include "data/framework_test_ids.h"
#include "platform/controls/ControlInput.h"
#include "platform/window/WindowApi.h"

ThreePageView::ThreePageView() {
    document->AddData(data);
    frame->Create(nullptr, "Method", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400));
    // The handle is kept apart from the frame pointer so that the destructor can ask whether the
    // window still exists without touching the frame.
    m_window = frame->GetSafeHwnd();
    view->m_strDataTypeName = TestData::kTypeName;
    view->AddPage(new ValuePage(0, "First"));
    view->AddPage(new ValuePage(1, "Second"));
    view->AddPage(new ValuePage(2, "Third"));
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), frame, AFX_IDW_PANE_FIRST);
    document->AddView(view);
    frame->SetActiveView(view);
    frame->InitialUpdateFrame(document.get(), TRUE);
}

ThreePageView::~ThreePageView() {
    // A test may already have closed the frame, in which case the pointer must not be used.
    if (IsWindow(m_window))
        frame->DestroyWindow();
}

ValuePage& ThreePageView::Page(int index) const {
    return static_cast<ValuePage&>(*view->GetPage(index));
}

HWND ThreePageView::Edit(int page) const {
    return Page(page).GetDlgItem(IDC_PAGE_VALUE)->GetSafeHwnd();
}

CString ThreePageView::EditText(int page) const {
    CString text;
    Page(page).GetDlgItemText(IDC_PAGE_VALUE, text);
    return text;
}

void ThreePageView::Type(int page, const char* text) const {
    ControlInput::ReplaceText(Edit(page), text);
}

bool ThreePageView::ClickTab(int index) const {
    return ControlInput::ClickTab(view->GetTabControl().GetSafeHwnd(), index);
}
