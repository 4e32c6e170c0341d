/*
 * Shows one dialog page at a time over a tab control, keeping the tab selection, the shown page
 * and the document in step. Tabs and pages share one index, so inserting a page moves both. A tab
 * click runs OnTabChanging, which saves and may veto, then OnTabChanged; SetActivePage does the
 * same save itself, and both end in ShowPage, which loads without saving. A document update
 * rebinds the pages' data pointers before anything is loaded.
 */
#include "host/framework/CGenericPropertyView.h"

#include "host/framework/CGenericDoc.h"
#include "platform/controls/ControlMessages.h"

const CRuntimeClass CGenericPropertyView::runtimeClass =
    RuntimeClassFor<CGenericPropertyView, CFormView>("CGenericPropertyView");

const MessageTable& CGenericPropertyView::GetThisMessageMap() {
    static const MessageTable table{
        &CFormView::GetThisMessageMap(),
        {
            On<WM_SIZE>(&CGenericPropertyView::OnSize),
            OnNotify(TCN_SELCHANGING, kTabControlId, &CGenericPropertyView::OnTabChanging),
            OnNotify(TCN_SELCHANGE, kTabControlId, &CGenericPropertyView::OnTabChanged),
        }};
    return table;
}

CGenericPropertyView::CGenericPropertyView()
    : CFormView(ResourceId(kDefaultTemplate)) {}

CGenericPropertyView::CGenericPropertyView(UINT templateId, CWnd* parent, DWORD style)
    : CFormView(ResourceId(templateId))
    , m_pCreateParent(parent)
    , m_dwCreateStyle(style) {}

CGenericPropertyView::CGenericPropertyView(LPCTSTR templateName, CWnd* parent, DWORD style)
    : CFormView(ResourceId(templateName))
    , m_pCreateParent(parent)
    , m_dwCreateStyle(style) {}

CGenericPropertyView::~CGenericPropertyView() {
    // The pages' windows are the view's children: they go first, while the pages still exist.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CGenericPropertyView::CommonConstruct(CWnd* parent, DWORD style) {
    m_pCreateParent = parent;
    m_dwCreateStyle = style;
}

int CGenericPropertyView::AddPage(CGenericPropertyPage* page, int position) {
    std::unique_ptr<CGenericPropertyPage> owned(page);
    if (page == nullptr)
        return -1;
    const int count = GetPageCount();
    // With 3 pages, position 7 or -1 becomes 3, while 1 stays 1 and pushes the later pages up.
    const int index = (position < 0 || position > count) ? count : position;
    page->m_pView = this;
    m_pages.insert(m_pages.begin() + index, std::move(owned));
    // The shown page has moved up one: shown 1, insert at 0, shown 2. While none is shown, -1 is
    // below the index and stays.
    if (m_currentPage >= index)
        ++m_currentPage;
    if (m_hWnd != nullptr)
        CreatePageWindow(index);
    return index;
}

CGenericPropertyPage* CGenericPropertyView::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

BOOL CGenericPropertyView::SetActivePage(int index) {
    if (GetPage(index) == nullptr)
        return FALSE;
    // Choosing the shown page again neither saves nor reloads it, so input still in its controls
    // stays there.
    if (index == m_currentPage)
        return TRUE;
    if (!SaveCurrentPage())
        return FALSE;
    ShowPage(index);
    return TRUE;
}

BOOL CGenericPropertyView::SaveCurrentPage() {
    CGenericPropertyPage* page = GetPage(m_currentPage);
    // A page without a window has no controls to read, so there is nothing to refuse.
    if (page == nullptr || page->m_hWnd == nullptr)
        return TRUE;
    return page->SaveToDocument();
}

CGenericData* CGenericPropertyView::GetDocData() const {
    auto* document = DynamicDowncast<CGenericDoc>(GetDocument());
    if (document == nullptr)
        return nullptr;
    if (m_strDataTypeName.IsEmpty())
        return document->GetData(0);
    return document->GetData(m_strDataTypeName);
}

CString CGenericPropertyView::GetTabToolTip(int index) const {
    CGenericPropertyPage* page = GetPage(index);
    if (page == nullptr || !m_bShowPageToolTips)
        return CString();
    return page->GetToolTipText();
}

BOOL CGenericPropertyView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                                  CWnd* parent, UINT id, LPVOID createParam) {
    if (!CFormView::Create(className, windowName, style, rect, parent, id, createParam))
        return FALSE;
    // The tab control comes first, since CreatePageWindow inserts a tab into it and places the
    // page by its display area.
    CreateTabControl();
    for (int index = 0; index < GetPageCount(); ++index)
        CreatePageWindow(index);
    LayOut();
    return TRUE;
}

// Also the first load: the base's OnInitialUpdate calls OnUpdate.
void CGenericPropertyView::OnUpdate(CView*, LPARAM hint, CObject* hintObject) {
    BindPagesToData();
    // With no page shown yet, ShowPage loads the first one itself, so that page needs no OnUpdate
    // call.
    if (GetPage(m_currentPage) == nullptr) {
        if (GetPageCount() > 0 && m_hWnd != nullptr)
            ShowPage(0);
        return;
    }
    m_pages[static_cast<std::size_t>(m_currentPage)]->OnUpdate(hint, hintObject);
}

void CGenericPropertyView::OnSize(UINT, int, int) {
    LayOut();
}

// A nonzero result makes the tab control keep its current tab, so a refused save answers TRUE.
void CGenericPropertyView::OnTabChanging(NMHDR*, LRESULT* result) {
    *result = SaveCurrentPage() ? FALSE : TRUE;
}

void CGenericPropertyView::OnTabChanged(NMHDR*, LRESULT* result) {
    // The control has already moved its selection when this notification arrives, and
    // OnTabChanging has saved the old page.
    ShowPage(m_tabControl.GetCurSel());
    *result = 0;
}

void CGenericPropertyView::CreateTabControl() {
    CRect client;
    GetClientRect(&client);
    m_tabControl.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, client, this, kTabControlId);
}

void CGenericPropertyView::CreatePageWindow(int index) {
    CGenericPropertyPage& page = *m_pages[static_cast<std::size_t>(index)];
    m_tabControl.InsertItem(index, page.GetTabCaption());
    if (page.m_hWnd == nullptr)
        page.Create(this);
    // Set here as well as in BindPagesToData, so a page added after the last update has its data
    // before it is loaded.
    page.m_pDocData = GetDocData();
    PlacePage(page);
    // Puts the selection back on the shown page, whose tab may have been shifted by an insertion
    // before it.
    if (m_currentPage >= 0)
        m_tabControl.SetCurSel(m_currentPage);
}

void CGenericPropertyView::BindPagesToData() {
    CGenericData* data = GetDocData();
    for (const auto& page : m_pages)
        page->m_pDocData = data;
}

// Callers save the old page first; nothing here does. The new page is loaded before it becomes
// visible, and the result of that load does not stop the switch.
void CGenericPropertyView::ShowPage(int index) {
    CGenericPropertyPage* next = GetPage(index);
    if (next == nullptr || next->m_hWnd == nullptr)
        return;
    // Looked up before m_currentPage is overwritten, as the old page still has to be hidden.
    CGenericPropertyPage* previous = GetPage(m_currentPage);
    next->LoadFromDocument();
    m_currentPage = index;
    // After a click the tab is already selected; after SetActivePage it is not.
    if (m_tabControl.GetCurSel() != index)
        m_tabControl.SetCurSel(index);
    if (previous != nullptr && previous != next && previous->m_hWnd != nullptr)
        previous->ShowWindow(SW_HIDE);
    PlacePage(*next);
    // Above the tab control, so that clicks inside the display area reach the page.
    next->BringWindowToTop();
    next->ShowWindow(SW_SHOW);
}

void CGenericPropertyView::PlacePage(CGenericPropertyPage& page) {
    if (page.m_hWnd == nullptr || m_tabControl.m_hWnd == nullptr)
        return;
    CRect area;
    m_tabControl.GetWindowRect(&area);
    // Pages are children of the view, so the screen rectangle is converted to the view's client
    // coordinates before AdjustRect cuts it down to the display area.
    ScreenToClient(&area);
    m_tabControl.AdjustRect(FALSE, &area);
    if (page.m_bResizeToTab) {
        page.MoveWindow(&area);
        return;
    }
    CRect own;
    page.GetWindowRect(&own);
    // Only the size of the page's screen rectangle is used; the position comes from the display
    // area.
    page.MoveWindow(area.left, area.top, own.Width(), own.Height());
}

void CGenericPropertyView::LayOut() {
    // There is nothing to arrange while the tab control has no window, as during the base's
    // Create.
    if (m_tabControl.m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_tabControl.MoveWindow(&client);
    for (const auto& page : m_pages)
        PlacePage(*page);
}
