#pragma once
// A view: the child window of a frame that shows a document. Commands reach the view first, then its
// document. A view made with new deletes itself when its window is destroyed (m_bAutoDelete).

#include "platform/dialogs/CDataExchange.h"
#include "platform/frames/CCreateContext.h"
#include "platform/window/CWnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CView() = default;
    // Leaves its document and destroys its window.
    ~CView() override;

    // Whether the object deletes itself once its window is gone.
    BOOL m_bAutoDelete = TRUE;

    CDocument* GetDocument() const { return m_pDocument; }
    // The nearest frame the view is in, or nullptr.
    CFrameWnd* GetParentFrame() const;

    // After the view is made for its document: the base calls OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed: the base repaints the view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC* dc);
    virtual void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView);

    // Data exchange between the view's controls and its members, as in a dialog.
    virtual void DoDataExchange(CDataExchange* exchange);
    // FALSE when a value was refused (its message shown, its control focused) or there is no window.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The view's own table, then its document's.
    BOOL OnCmdMsg(UINT id, int code, void* extra, CommandHandlerQuery* query) override;

protected:
    // A CCreateContext given as the create parameter adds the view to its document.
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnPaint();
    void PostNcDestroy() override;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    bool m_inDestructor = false;
};
