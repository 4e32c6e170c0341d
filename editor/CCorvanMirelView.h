#pragma once
// The LC method editor: a tabbed property view over the method document's CCorvanMirelViewsData
// for one instrument slot. The slot's kind ("PUMP", "AUTOSAMPLER") and, for the pump, the gradient
// mode configured when the view is made decide its pages; every other kind gives an empty view
// titled with the kind. Made by class name, the view has no kind and no pages: the host gives it
// its kind as title and calls CommonConstruct, which builds the pages as the constructors do.

#include "config/MethodDocumentData.h"
#include "host/framework/CGenericPropertyView.h"
#include "module/ModuleExport.h"

class CORVANMIREL_EXPORT CCorvanMirelView : public CGenericPropertyView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* pumpKind = "PUMP";
    static constexpr const char* autosamplerKind = "AUTOSAMPLER";
    static constexpr const char* helpFile = "Inlets.HLP";
    static constexpr const char* dataTypeName = MethodDocumentData::dataTypeName;
    // Help topics by the kind of a help request: 1 the pump, 2 the autosampler, else the status.
    static constexpr UINT pumpHelpTopic = 114;
    static constexpr UINT autosamplerHelpTopic = 101;
    static constexpr UINT statusHelpTopic = 27;

    CCorvanMirelView();
    CCorvanMirelView(UINT templateId, LPCTSTR kind, CWnd* parent, DWORD style);
    CCorvanMirelView(LPCTSTR templateName, LPCTSTR kind, CWnd* parent, DWORD style);

    void CommonConstruct(CWnd* parent, DWORD style) override;
    // Appends the page set of `kind`; the number of pages added. `pages` is not used.
    int CreateViewPages(void* pages, const CString& kind);

    LRESULT OnHelp(WPARAM command, LPARAM kind);
    LRESULT OnUpdateView(WPARAM wParam, LPARAM lParam);

private:
    int CreatePumpPages();
    int CreateAutosamplerPages();
};
