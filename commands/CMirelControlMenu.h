#pragma once
// The instrument's command menu, "Mirel &Control": flow, lamp, run and stop a method, condition the
// column, load the method, reset communications, and the tool commands of the combined menu. Stops
// that would disturb a run or an acquisition are confirmed first; a method is saved and validated
// before the inlet kernel is told to load or run it. Created by the host through its run-time class
// (or a constructor) and found again by its resource name "MirelControlMenu".

#include "commands/CMirelCommandMenu.h"

class CORVANMIREL_EXPORT CMirelControlMenu : public CMirelCommandMenu {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* kCaption = "Mirel &Control";
    static constexpr const char* kResourceName = "MirelControlMenu";

    // What a stop would interrupt.
    enum StopKind : int {
        StopPump = 0,
        StopMethod = 1,
        LampOff = 2,
    };

    // The run state the toolbar's run button last showed, one for the class and the whole process:
    // the first refresh of Run/Stop Method only records it.
    struct ShownRunState {
        bool recorded = false;
        bool busy = false;
    };
    static ShownRunState& RunStateShown();

    CMirelControlMenu();
    explicit CMirelControlMenu(CString caption);
    explicit CMirelControlMenu(CWnd* owner);
    ~CMirelControlMenu() override;

    // TRUE when nothing would be disturbed or the operator answered Yes.
    BOOL ConfirmStop(int kind);

protected:
    void OnPumpOn();
    void OnUpdatePumpOn(CCmdUI* element);
    void OnPumpOnNoRamp();
    void OnUpdatePumpOnNoRamp(CCmdUI* element);
    void OnPurgeAndPrimeOn();
    void OnUpdatePurgeAndPrimeOn(CCmdUI* element);
    void OnToolsBedLayout();
    void OnLoadAllViews();
    void OnUpdateLoadLoadallviews(CCmdUI* element);
    void OnLoadCurrentPage();
    void OnLampOn();
    void OnUpdateLampOn(CCmdUI* element);
    void OnDadStart();
    void OnDadStop();
    void OnRunMethod();
    void OnUpdateRunMethod(CCmdUI* element);
    void OnRunGradient();
    void OnUpdateRungradient(CCmdUI* element);
    void OnResetComms();
    void OnUpdateResetinj(CCmdUI* element);

private:
    void RunMethod();
    void StopRunningMethod();
    // The kernel's answer to the stop; the atom is gone when it returns.
    LRESULT RequestStop();
    // Shows the inject dialog over the saved method's values and stores what it ends with; FALSE
    // (the operator told why when storing failed) when the run must not be requested.
    static BOOL ConfirmInjection(const CString& methodFile);
    // The question a stop of that kind asks now, or null when it asks none.
    const char* StopQuestion(int kind) const;
    void ShowRunStateOnToolBar();
};
