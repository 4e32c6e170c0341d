#pragma once
// The host's side of the command menus for a test: the module started in a fresh session, an
// application whose main window is a host frame with the toolbar "DefToolBar3" (button set
// "TavrinToolBar"), a method document shown in a two-page property view, the configuration the menus
// read when they are made, and a recording window standing for the inlet kernel. Commands are chosen
// and refreshed the way the frame does it for a person.

#include "commands/CMirelControlMenu.h"
#include "commands/CMirelToolsMenu.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericFrame.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "status/CCorvanMirelStatus.h"
#include "tests/module/StartedModule.h"
#include "tests/support/TemporaryFolder.h"

#include <optional>
#include <string>

class CCorvanMirelViewsData;
class MethodPage;

// What the host configuration says is fitted; written before the menus are made.
struct FittedHardware {
    bool detector = true;
    bool pump = true;
    bool autosampler = true;
    int inlets = 1;
    bool plateFeeder = false;
};

// A command as the frame's update pass leaves it.
struct CommandState {
    bool enabled = true;
    std::string text;
    // The toolbar button's state, -1 when the set has no button for the command.
    int button = -1;
};

class CommandMenuHost {
public:
    static constexpr const char* kMethodExtension = ".corvanmirel";

    explicit CommandMenuHost(FittedHardware fitted = {});
    ~CommandMenuHost();
    CommandMenuHost(const CommandMenuHost&) = delete;
    CommandMenuHost& operator=(const CommandMenuHost&) = delete;

    static void Configure(const FittedHardware& fitted);

    CMirelControlMenu* AddControlMenu();
    CMirelToolsMenu* AddToolsMenu();

    // How the method document is shown: in a property view of two MethodPages, or a plain view.
    enum class MethodView { Pages, Plain };

    // A method saved under `name` in the test's folder, shown unchanged; its full path with extension.
    // The document holds `data` when one is given.
    std::string OpenSavedMethod(const std::string& name, MethodView shown = MethodView::Pages,
                                CCorvanMirelViewsData* data = nullptr);
    // A method never saved, titled `title`.
    void OpenNewMethod(const char* title);
    CGenericDoc& Document() { return *m_document; }
    CGenericPropertyView& View() { return *DynamicDowncast<CGenericPropertyView>(m_view); }
    MethodPage& Page(int index) const;
    void TypeOnPage(int index, const char* text) const;
    // The next save under a new name goes to `path`, or is cancelled with nothing.
    void ChooseSavePath(std::optional<std::string> path);

    // The frame's update pass, then the command's state: menu bar items from the menu bar, other
    // commands as the pass asks their rules.
    CommandState State(UINT id);
    // Chooses the item of the frame's menu bar as a person does; false when it is not there or disabled.
    bool Choose(UINT id);
    // The command as an accelerator sends it to the frame: from no popup of the menu bar.
    void SendCommand(UINT id);
    // The records reach the menus as the status view hands them on.
    void Report(const CCorvanMirelStatus& status);

    HWND FrameWindow() const { return m_frameWindow; }
    CGenericFrame& Frame() { return *m_frame; }
    int ButtonState(UINT id) const;
    // Atoms left in the session.
    std::size_t AtomCount() const;
    int KernelRequests(UINT message) const { return kernel ? kernel->Count(message) : 0; }

    TestSession session;
    StartedModule module;
    TemporaryFolder folder;
    std::optional<RecordingWindow> kernel;

private:
    void ShowDocument(MethodView shown, CCorvanMirelViewsData* data);

    CWinApp m_application{"Orvantis"};
    CGenericFrame* m_frame = new CGenericFrame;
    HWND m_frameWindow = nullptr;
    CExtendedToolBar* m_toolBar = nullptr;
    std::unique_ptr<CGenericDoc> m_document;
    CView* m_view = nullptr;
    CGenericDoc::FileChooser m_previousChooser;
};
