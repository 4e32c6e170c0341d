#pragma once
// One page of a property view: a child dialog shown on a tab, editing its part of a document data
// object. The page loads from the document (DoDocDataExchange(0), then its controls from its members)
// before it is shown and saves to it (its members from its controls, then DoDocDataExchange(1)) when
// it is left or the document is saved; a refused value keeps the page shown with the control focused.

#include "platform/base/CString.h"
#include "platform/dialogs/CDialog.h"

class CGenericData;
class CGenericPropertyView;

class CGenericPropertyPage : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // `unused` is always null.
    CGenericPropertyPage(LPCTSTR templateName, LPCTSTR tabCaption, CWnd* parent = nullptr,
                         void* unused = nullptr);
    ~CGenericPropertyPage() override = default;

    // 1: the view sizes the page to the whole display area of its tab control; 0: the page keeps
    // its template's size, at the top left of that area (for pages laid out at a fixed size).
    int m_bResizeToTab = 1;
    // The data object the page edits; null while the view has no document or it lacks that data.
    CGenericData* m_pDocData = nullptr;

    // The document changed: a page with a window reloads from it.
    virtual void OnUpdate(LPARAM hint, CObject* hintObject);
    // The page's window as a hidden child of `parent`, from its own template or from `templateName`.
    virtual BOOL Create(CWnd* parent);
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr) override;
    using CDialog::Create;
    // 0: document to page, 1: page to document. Nonzero on success; the base has nothing to move.
    virtual BOOL DoDocDataExchange(BOOL bSaveToDocument);
    // Arranges the controls for the current configuration; the base has nothing to arrange.
    virtual void ConfigureDialogPage() {}
    // What the page's tab offers as its tooltip: the base gives the tab caption.
    virtual CString GetToolTipText();

    BOOL LoadFromDocument();
    BOOL SaveToDocument();

    // FALSE when the page has no such control.
    BOOL EnableControl(BOOL bEnable, UINT controlId);
    // `show`: 5 (SW_SHOW) shows, 0 (SW_HIDE) hides.
    BOOL ShowControlWindow(UINT controlId, int show);
    // Marks the document of the page's view modified; nothing without one.
    void SetModifiedFlag(BOOL modified = TRUE);

    const CString& GetTabCaption() const { return m_strTabCaption; }
    const CString& GetTemplateName() const { return m_strTemplateName; }
    CGenericPropertyView* GetPropertyView() const { return m_pView; }

private:
    friend class CGenericPropertyView;

    CString m_strTemplateName;
    CString m_strTabCaption;
    CGenericPropertyView* m_pView = nullptr;
};
