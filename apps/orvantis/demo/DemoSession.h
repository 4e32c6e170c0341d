#pragma once
// The scripted session of `make demo` on a machine without a display: the host with the module and the
// simulated LC, driven as a person would through the menu bar, dialogs and message boxes, on the
// virtual clock. Each step writes a picture and checks what it must show (the status pages and the
// dialog bar follow the simulated values, the menus' captions follow the run); the log holds every
// step and check, the kernel's log every request and status report.
//
// Steps that need the module's command menus are carried out through them when the module has them;
// without them the session sends the menus' requests itself and says so in the log.

#include "apps/orvantis/OrvantisRun.h"
#include "apps/orvantis/demo/DemoMessageBoxes.h"
#include "apps/orvantis/demo/DemoModalLoop.h"
#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/screen/MenuBarPicker.h"

#include <string>

class DemoEnvironment;
class InletKernelWindow;
class KernelWatch;
class OrvantisFrame;
class QtPresentation;
class VirtualClock;

class DemoSession {
public:
    // When the faults of the scenario are raised (seconds after the kernel started) and for how long.
    static constexpr double LeakAt = 70.0;
    static constexpr double LeakFor = 20.0;
    static constexpr double CommunicationLossAt = 110.0;
    static constexpr double CommunicationLossFor = 15.0;
    static constexpr const char* MethodFileName = "DemoGradient";

    struct Parts {
        QtPresentation& presentation;
        OrvantisFrame& frame;
        InletKernelWindow& kernel;
        VirtualClock& clock;
        KernelWatch& watch;
        // The brief form leaves out the step on the real clock.
        bool shortForm = false;
    };

    // The whole session on a run of the host in the environment, its summary on the standard output:
    // the host's exit code (OrvantisOptions::ExitCode).
    static int RunOnHost(const OrvantisRun::Parts& host, const DemoEnvironment& environment, bool shortForm);

    DemoSession(Parts parts, std::string folder);
    ~DemoSession();
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    // 0 when every check passed; false with `error` when the log cannot be written.
    bool Open(std::string& error);
    int Run();
    const DemoReport& Report() const { return m_report; }

private:
    void Start();
    void UserConfiguration();
    void LoadMethod();
    void FlowOn();
    void RunMethod();
    void Running();
    void Leak();
    void StopMethod();
    void CommunicationLoss();
    void Recovery();
    void KernelLostAndBack();
    void TwoProcesses();

    bool HasControlMenu() const;
    // Chooses the item of the control menu, or, without that menu, sends what it would send.
    void ChooseControlCommand(const std::string& caption, UINT message, bool withMethodAtom);
    void SendAsMenuWould(UINT message, bool withMethodAtom);
    void CheckControlCaption(const std::string& caption, const std::string& why);
    // The state of the toolbar's flow button, which the control menu keeps in step with the pump.
    void CheckFlowButton(int state, const std::string& why);
    void AdvanceTo(double seconds);
    double Now() const;
    void Picture(const std::string& name);
    void CheckShownFlow(const std::string& where);
    // The event log pane shows a line of that kind and text; the alarm banner is shown with `alarm`,
    // or hidden when it is empty.
    void CheckEventLog(const std::string& kind, const std::string& text, const std::string& why);
    void CheckAlarm(const std::string& alarm, const std::string& why);
    // The demo method made on the editors' tabs, saved, reopened and compared; its path.
    std::string CreateMethodOnTheEditors();
    // The editor's shown page after a click on its tab `index`, pictured; null when it is not there.
    HWND ShowEditorTab(const char* editor, int index, const std::string& picture);
    void TypeOnPage(HWND page, UINT id, const std::string& text);
    void EditPumpTabs();
    void EditAutosamplerTabs();

    Parts m_parts;
    std::string m_folder;
    DemoReport m_report;
    DemoPictures m_pictures;
    DemoMessageBoxes m_boxes;
    DemoModalLoop m_modal;
    MenuBarPicker m_menus;
    std::string m_methodPath;
};
