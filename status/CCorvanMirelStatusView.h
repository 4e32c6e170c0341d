#pragma once
// The tabbed status window of the LC system, made by the host through its run-time class. It holds
// the solvent (in the layout of the gradient mode), valve and detector status pages and is the one
// owner of the path a status report travels: a status message, sent directly or wrapped in a
// copy-data message, becomes the module-wide current status record, refreshes the pages and reaches
// the control and tools menus. Destroying the view resets the current record to its initial values.

#include "host/framework/CGenericPropertyView.h"
#include "module/ModuleExport.h"
#include "status/CCorvanMirelStatus.h"

class CInletSystemStatus;

class CORVANMIREL_EXPORT CCorvanMirelStatusView : public CGenericPropertyView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kTimerPeriod = 5000;
    static constexpr UINT kHelpTopic = 27;
    static constexpr const char* kHelpFile = "Inlets.HLP";
    static constexpr const char* kControlMenuResource = "MirelControlMenu";
    static constexpr const char* kToolsMenuResource = "MirelToolsMenu";

    CCorvanMirelStatusView();
    ~CCorvanMirelStatusView() override;

    // The newest instrument status; initial values when the module loads and after a view goes.
    static CCorvanMirelStatus& CurrentStatus();
    // Numbers the trace lines: raised at the start of every status handler; 0 at load.
    static int& StatusCounter();

    // The not-ready (items 3 and 54) and error (2 and 55) state words and texts of the shared-status
    // library into `record`. A communication error clears everything else of it.
    static void FetchNotReadyState(CCorvanMirelStatus& record);
    static void FetchErrorState(CCorvanMirelStatus& record);
    // The record to the control menu, then the tools menu, of the application's main frame; a menu
    // that is not loaded is skipped, and without a control menu neither is told.
    static void UpdateCommandMenus(CCorvanMirelStatus& record);

    UINT_PTR GetTimerId() const { return m_nTimerId; }

protected:
    LRESULT OnCorvanMirelStatus(WPARAM wParam, LPARAM lParam);
    LRESULT OnCorvanMirelStatusDirect(WPARAM wParam, LPARAM lParam);
    LRESULT OnSystemStatus(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT createInfo);
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelp(WPARAM command, LPARAM kind);

private:
    static const char* SolventTemplate(int gradientMode);
    // Received from another process: the record the message carries, checked for size by the
    // copy-data step; FALSE when there is none or the view cannot show it.
    BOOL CanTakeStatus(LPARAM lParam) const;
    // UpdateFromStatus(record, 1), then the exchange towards the controls, on the first `count`
    // pages that are status pages of the expected classes.
    void RefreshPages(int count);

    UINT_PTR m_nTimerId = 0;
    CString m_strHelpFileName = kHelpFile;
};

// The view's run-time class, through which the host creates it.
CORVANMIREL_EXPORT const CRuntimeClass* GetCorvanMirelStatusViewViewClass();
