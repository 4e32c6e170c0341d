#pragma once
// A form view that shows its pages as the tabs of a tab control filling the view. The view owns its
// pages. When the view gets its document, each page is given the document's data object of the
// view's data type and the first page is loaded and shown. Leaving a page (a tab click, SetActivePage)
// saves it to the document first; when that save is refused the tab does not change and the page
// keeps the focus. Saving the document saves the shown page the same way (SaveCurrentPage).

#include "host/framework/CGenericPropertyPage.h"
#include "platform/base/CString.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/frames/CFormView.h"

#include <memory>
#include <vector>

class CGenericData;

class CGenericPropertyView : public CFormView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The id of the tab control inside the view.
    static constexpr UINT kTabControlId = 0xE8F0;
    // The template of a view made without one: an empty child form.
    static constexpr const char* kDefaultTemplate = "GenericPropertyView";

    CGenericPropertyView();
    CGenericPropertyView(UINT templateId, CWnd* parent, DWORD style);
    CGenericPropertyView(LPCTSTR templateName, CWnd* parent, DWORD style);
    ~CGenericPropertyView() override;

    // Keeps the parent and style the view is to be created with (GetCreateParent, GetCreateStyle).
    virtual void CommonConstruct(CWnd* parent, DWORD style);

    // Appends the page (`position` -1, the only one used, or past the end) or inserts it; the view
    // owns it from then on, also when it answers -1 for a null page. The page's index otherwise.
    int AddPage(CGenericPropertyPage* page, int position = -1);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CGenericPropertyPage* GetPage(int index) const;
    // The index of the shown page, -1 while none is shown.
    int GetCurrentPageID() const { return m_currentPage; }
    // Leaves the shown page (saving it) and shows another. FALSE when the save was refused or the
    // index names no page.
    BOOL SetActivePage(int index);
    // The shown page to the document; TRUE when there is none. FALSE when a value was refused.
    BOOL SaveCurrentPage();
    // The document's data object this view edits (by data type name, the document's first when the
    // name is empty), or null.
    CGenericData* GetDocData() const;
    CTabCtrl& GetTabControl() { return m_tabControl; }
    // The tooltip of a tab: its page's GetToolTipText while m_bShowPageToolTips is set, else empty.
    CString GetTabToolTip(int index) const;

    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                LPVOID createParam = nullptr) override;
    // Gives the pages the document's data again and reloads the shown page.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    CWnd* GetCreateParent() const { return m_pCreateParent; }
    DWORD GetCreateStyle() const { return m_dwCreateStyle; }

    // Values the derived views fill.
    CString m_strTitle;
    CString m_strDataTypeName;
    CString m_strHelpFile;
    // The number of pages the derived view made (its own count; GetPageCount is the view's).
    int m_nPageCount = 0;
    // Whether the tabs offer their pages' tooltips (GetTabToolTip).
    BOOL m_bShowPageToolTips = TRUE;

protected:
    void OnSize(UINT kind, int width, int height);
    void OnTabChanging(NMHDR* header, LRESULT* result);
    void OnTabChanged(NMHDR* header, LRESULT* result);

private:
    void CreateTabControl();
    void CreatePageWindow(int index);
    void BindPagesToData();
    void ShowPage(int index);
    void PlacePage(CGenericPropertyPage& page);
    void LayOut();

    std::vector<std::unique_ptr<CGenericPropertyPage>> m_pages;
    CTabCtrl m_tabControl;
    int m_currentPage = -1;
    CWnd* m_pCreateParent = nullptr;
    DWORD m_dwCreateStyle = WS_CHILD | WS_VISIBLE;
};
