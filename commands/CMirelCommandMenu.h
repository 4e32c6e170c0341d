#pragma once
// What the control menu and the tools menu share: the copy of the last status record and the
// configuration read at construction, the method checks and requests to the inlet kernel, the host
// toolbar's button states, and the tool commands both menus carry. Each menu adds its own command
// table; every request finds the inlet kernel's window afresh.

#include "module/ModuleExport.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CStatusCommandMenu.h"

class CCmdUI;
class CFrameWnd;
class CGenericFrame;
class CGenericDoc;
class CView;

class CORVANMIREL_EXPORT CMirelCommandMenu : public CStatusCommandMenu {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* kToolBarName = "DefToolBar3";
    static constexpr const char* kButtonSetName = "TavrinToolBar";
    // The selector of a load when the shown page cannot be named.
    static constexpr int kNoPageSelector = -999;

    // What ValidateMethod checks before which request.
    enum ValidateMode : int {
        BeforeMethodRun = 0,
        BeforeMethodLoad = 1,
        BeforeGradientRun = 2,
    };

    ~CMirelCommandMenu() override;

    // Keeps a copy, ends a stop that is pending once the record shows the activity over, and makes
    // the toolbar follow at once.
    void SetStatus(const CCorvanMirelStatus& status) override;

    // Validates the method (before a load) and asks the inlet kernel to load it; 1 when asked.
    int DownLoad(int selector);
    // 1 when the method on screen is saved under a name, unchanged and (modes 0 and 2) valid, after
    // offering to save it.
    int ValidateMethod(int mode);
    // The full path of the document in the active view of the application's main frame, or empty.
    CString GetMethodFileName();
    // A new global atom holding GetMethodFileName(); 0 when there is no name or it does not fit. The
    // caller deletes it.
    unsigned short GetMethodFileAtom();
    HWND GetControlWindowHandle();
    // The shown page of the owner frame's property view, or kNoPageSelector.
    int GetLoadSelector();
    // The active view's controls into its data; 0 without a view with a document.
    int TransferData();
    void UpdateToolBar(unsigned commandId, int state);
    // The owner frame's toolbar runs every button's update rule now.
    void SendToolBarCmdUpdate();

    // Whether the title names a method never saved: "Untitled.mth", "Copy of untitled.mth", any case.
    static bool IsUntitled(const CString& title);

    const CCorvanMirelStatus& GetStatus() const { return m_status; }
    BOOL IsRunStopPending() const { return m_bRunStopPending; }
    BOOL IsPostRunStopPending() const { return m_bPostRunStopPending; }

protected:
    // Loads the menu resource from the module's own resources and reads the configuration.
    CMirelCommandMenu(CWnd* owner, const CString& caption, LPCTSTR resourceName);

    bool IsRunActive() const;
    bool IsPostRunActive() const;
    bool IsBusy() const { return IsRunActive() || IsPostRunActive(); }
    bool IsMethodActive() const;
    bool IsFault() const;
    static bool IsAcquisitionInProgress();
    bool IsStopPending() const { return m_bRunStopPending || m_bPostRunStopPending; }

    // The tool commands of both menus.
    void OnToolsCommunications();
    void OnToolsUserConfiguration();
    void OnToolsPlateGenerator();
    void OnToolsDiagnostics();
    // The commands that are enabled because they have a handler.
    void OnUpdateAlwaysEnabled(CCmdUI*) {}

    static LRESULT Request(UINT message, WPARAM wParam, LPARAM lParam);

    CCorvanMirelStatus m_status;
    BOOL m_bDetectorFitted = FALSE;
    BOOL m_bPumpFitted = FALSE;
    BOOL m_bAutosamplerFitted = FALSE;
    BOOL m_bRunStopPending = FALSE;
    BOOL m_bPostRunStopPending = FALSE;
    int m_nInletCount = 0;

private:
    CFrameWnd* OwnerFrame() const;
    CGenericFrame* OwnerGenericFrame() const;
    // The owner frame's active view when it shows a document.
    CView* ActiveViewWithDocument() const;
    // The view's controls into its data; FALSE when a control holds a value that is refused.
    static BOOL MoveControlsIntoData(CView& view);
    // Offers to save; FALSE when the method is not saved afterwards.
    static BOOL SaveUntitled(CGenericDoc& document);
    static BOOL SaveChanges(CGenericDoc& document);
};
