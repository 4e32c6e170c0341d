#pragma once
// A method document as the host holds it, with property views over it, each in a frame of its own
// and showing its pages as tabs: a view loads and shows its first page when it gets the document, a
// page is saved when it is left, and saving the document saves the page each view shows. Make it
// after the test's TestSession and the started module, so that it goes before them.

#include "editor/CCorvanMirelViewsData.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPropertyView.h"

#include <initializer_list>
#include <memory>
#include <vector>

class MethodDocumentViews {
public:
    // The document holds a copy of `method` when one is given, else a new method.
    explicit MethodDocumentViews(const CorvanMirelMethod* method = nullptr);
    ~MethodDocumentViews();
    MethodDocumentViews(const MethodDocumentViews&) = delete;
    MethodDocumentViews& operator=(const MethodDocumentViews&) = delete;

    // A new frame with a view of `pages` over the document; the view owns the pages.
    CGenericPropertyView& OpenView(std::initializer_list<CGenericPropertyPage*> pages);

    // The document's method and its pump part.
    CorvanMirelMethod& Method() const { return *data->GetMethod(); }
    PumpInitialCons& PumpPart() const { return *Method().pumpInitialCons; }

    // Clicks the view's tab as a person would; false when the tab is not there.
    static bool ClickTab(CGenericPropertyView& view, int index);
    template <class Page> static Page& PageAt(CGenericPropertyView& view, int index) {
        return dynamic_cast<Page&>(*view.GetPage(index));
    }

    std::unique_ptr<CGenericDoc> document = std::make_unique<CGenericDoc>();
    CCorvanMirelViewsData* data = new CCorvanMirelViewsData;

private:
    std::vector<HWND> m_frames;
};
