#pragma once
// Method editor pages opened on a method document as the host framework opens them: a frame with a
// property view of the given pages over a document holding one CCorvanMirelViewsData. The first page
// is loaded and shown; switching tabs saves the page left and loads the page shown. Make it after
// the test's TestSession and StartedModule.

#include "editor/CCorvanMirelViewsData.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CFrameWnd.h"

#include <memory>
#include <string>
#include <vector>

class EditorPageView {
public:
    // The view owns the pages. The document holds a copy of `method` when one is given.
    explicit EditorPageView(std::vector<CGenericPropertyPage*> pages,
                            const CorvanMirelMethod* method = nullptr);
    ~EditorPageView();
    EditorPageView(const EditorPageView&) = delete;
    EditorPageView& operator=(const EditorPageView&) = delete;

    template <class Page> Page& PageAt(int index) const { return dynamic_cast<Page&>(*view->GetPage(index)); }
    CorvanMirelMethod& Method() const { return *data->GetMethod(); }
    bool ShowPage(int index) const;
    // Saves the shown page to the document as saving the document does; FALSE when it was refused.
    BOOL SaveShownPage() const { return view->SaveCurrentPage(); }
    BOOL IsModified() const { return document->IsModified(); }

    std::unique_ptr<CGenericDoc> document = std::make_unique<CGenericDoc>();
    CCorvanMirelViewsData* data = new CCorvanMirelViewsData;
    CFrameWnd* frame = new CFrameWnd;
    CGenericPropertyView* view = new CGenericPropertyView;

private:
    HWND m_window = nullptr;
};

// What a person sees of a page's controls and does to them.
class PageInput {
public:
    static HWND Item(const CWnd& page, UINT id);
    static std::string Text(const CWnd& page, UINT id);
    static void Type(const CWnd& page, UINT id, const std::string& text);
    static void Click(const CWnd& page, UINT id);
    static bool Enabled(const CWnd& page, UINT id);
    static bool Shown(const CWnd& page, UINT id);
    // A control's rectangle in screen coordinates.
    static CRect ScreenRect(const CWnd& page, UINT id);
    // Every cell of the list control `id`, row by row.
    static std::vector<std::vector<std::string>> Cells(const CWnd& page, UINT id);
    static std::vector<std::string> Headings(const CWnd& page, UINT id);
};
