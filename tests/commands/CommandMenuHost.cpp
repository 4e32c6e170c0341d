/*
 * Builds a frame window with a tool bar and an inlet kernel window, to which tests add the control
 * and tools menus, then drives commands through it and reads back their state. The hardware
 * configuration goes into the registry first, and the menus, documents and statuses follow as a
 * test asks for them. Choose goes through the menu bar and SendCommand arrives like an
 * accelerator; both dispatch pending messages before returning, so results can be checked at once.
 * The file chooser is shared by all documents, so it is replaced for the host's lifetime and then
 * put back.
 */
#include "CommandMenuHost.h"

#include "MethodPage.h"
#include "data/commands_test_ids.h"
#include "editor/CCorvanMirelViewsData.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlInput.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/FrameConstants.h"
#include "platform/frames/MenuInput.h"
#include "platform/window/WindowApi.h"

namespace {

// Takes what a command's update rule does to its element, as the frame's pass asks it.
class ProbeCmdUI : public CCmdUI {
public:
    explicit ProbeCmdUI(UINT id) { m_nID = id; }
    // Starts true, so an update rule that never touches the enabled state leaves the command
    // enabled.
    bool enabled = true;
    std::string text;

protected:
    void ApplyEnable(BOOL on) override { enabled = on != FALSE; }
    // Check and radio marks are dropped because State takes only the enabled flag and the text
    // from the probe.
    void ApplyCheck(int) override {}
    void ApplyRadio(BOOL) override {}
    // A null text becomes an empty one, since a std::string cannot be assigned from a null
    // pointer.
    void ApplyText(LPCTSTR newText) override { text = newText != nullptr ? newText : ""; }
};

// Slot "PUMP" gives the instruments key followed by "\PUMP\Make". The value is written for
// hardware that is not fitted too, so an earlier setting cannot linger.
void WriteMake(const char* slot, bool fitted) {
    const std::string path = std::string(HostConfiguration::InstrumentsKey) + "\\" + slot + "\\Make";
    WriteRegistryPath(path.c_str(), fitted ? "Mirel" : "");
}

} // namespace

CommandMenuHost::CommandMenuHost(FittedHardware fitted) {
    session.Session().Prompts().SetApplicationTitle("Orvantis");
    // Comes before the kernel, the frame and any menu are made, so whatever reads the
    // configuration on creation finds this hardware.
    Configure(fitted);
    kernel.emplace(GetInletKernelClass(), "Inlet Kernel");
    m_frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600));
    // The handle is kept beside the pointer so that the destructor can ask whether the window
    // still exists without going through the frame object, should a test have closed it.
    m_frameWindow = m_frame->GetSafeHwnd();
    m_application.m_pMainWnd = m_frame;
    m_toolBar = m_frame->CreateToolBar(CMirelCommandMenu::kToolBarName, AFX_IDW_TOOLBAR);
    m_toolBar->AddButtonSet("TavrinToolBar");
    m_previousChooser = CGenericDoc::SetFileChooser(nullptr);
}

CommandMenuHost::~CommandMenuHost() {
    if (IsWindow(m_frameWindow))
        m_frame->DestroyWindow();
    m_application.m_pMainWnd = nullptr;
    CGenericDoc::SetFileChooser(m_previousChooser);
}

void CommandMenuHost::Configure(const FittedHardware& fitted) {
    const std::string detectors = std::string(HostConfiguration::DetectorsKey) + "\\Kind1";
    WriteRegistryPath(detectors.c_str(), fitted.detector ? 1 : 0);
    WriteMake("PUMP", fitted.pump);
    WriteMake("AUTOSAMPLER", fitted.autosampler);
    WriteRegistryPath(HostConfiguration::SimultaneousInletsPath, fitted.inlets);
    WriteRegistryPath("Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\RoboticPlateFeeder",
                      fitted.plateFeeder ? 1 : 0);
}

CMirelControlMenu* CommandMenuHost::AddControlMenu() {
    auto* menu = new CMirelControlMenu(m_frame);
    // The order in which the two menus are added is the order in which the frame offers them a
    // command. Null tells the caller that the frame did not take the menu.
    return m_frame->AddCommandMenu(menu) ? menu : nullptr;
}

CMirelToolsMenu* CommandMenuHost::AddToolsMenu() {
    auto* menu = new CMirelToolsMenu(m_frame);
    return m_frame->AddCommandMenu(menu) ? menu : nullptr;
}

std::string CommandMenuHost::OpenSavedMethod(const std::string& name, MethodView shown,
                                             CCorvanMirelViewsData* data) {
    const std::string path = folder.File(name + kMethodExtension);
    ShowDocument(shown, data);
    // The save gives the shown document its path. A failure is recorded with EXPECT because ASSERT
    // cannot be used in a function that returns a value; the path comes back either way.
    EXPECT_TRUE(m_document->DoSave(path.c_str()));
    return path;
}

void CommandMenuHost::OpenNewMethod(const char* title) {
    ShowDocument(MethodView::Pages, nullptr);
    m_document->SetTitle(title);
}

void CommandMenuHost::ShowDocument(MethodView shown, CCorvanMirelViewsData* data) {
    // The old view is deactivated and destroyed while its document still exists, because the
    // assignment below deletes that document.
    if (m_view != nullptr) {
        m_frame->SetActiveView(nullptr, FALSE);
        m_view->DestroyWindow();
    }
    m_document = std::make_unique<CGenericDoc>();
    m_document->AddData(data != nullptr ? data : new CCorvanMirelViewsData);
    if (shown == MethodView::Pages) {
        auto* view = new CGenericPropertyView;
        view->m_strDataTypeName = CCorvanMirelViewsData::dataTypeName;
        view->AddPage(new MethodPage("Pump"));
        view->AddPage(new MethodPage("Sampler"));
        m_view = view;
    } else {
        m_view = new CView;
    }
    m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_frame,
                   AFX_IDW_PANE_FIRST);
    // The view joins the document before the frame's initial update, so that update finds it
    // attached.
    m_document->AddView(m_view);
    m_frame->SetActiveView(m_view);
    m_frame->InitialUpdateFrame(m_document.get(), TRUE);
    session.DispatchPending();
}

// Needs a document shown with MethodView::Pages, as a plain view has no pages. Index 0 is Pump and
// 1 is Sampler, the order in which ShowDocument adds them.
MethodPage& CommandMenuHost::Page(int index) const {
    return static_cast<MethodPage&>(*DynamicDowncast<CGenericPropertyView>(m_view)->GetPage(index));
}

void CommandMenuHost::TypeOnPage(int index, const char* text) const {
    ControlInput::ReplaceText(Page(index).GetDlgItem(IDC_TEST_SOLVENT_A)->GetSafeHwnd(), text);
}

void CommandMenuHost::ChooseSavePath(std::optional<std::string> path) {
    // The path is captured by value because the chooser is called after this function has
    // returned. No path makes it answer like a cancelled dialog.
    CGenericDoc::SetFileChooser([path](const CString&) -> std::optional<CString> {
        if (!path)
            return std::nullopt;
        return CString(path->c_str());
    });
}

CommandState CommandMenuHost::State(UINT id) {
    // Runs the update rules first, so the button and menu states read below are current. A command
    // with an item on the menu bar is read from that item; one without is put to the handlers
    // through the probe.
    m_frame->UpdateCommandUI();
    CommandState state;
    state.button = ButtonState(id);
    const CMenu* bar = m_frame->GetMenu();
    const UINT menuState = bar != nullptr ? bar->GetMenuState(id, MF_BYCOMMAND) : kNoMenuItem;
    if (menuState != kNoMenuItem) {
        CString text;
        bar->GetMenuString(id, text, MF_BYCOMMAND);
        state.text = text.GetStdString();
        state.enabled = (menuState & MF_GRAYED) == 0;
        return state;
    }
    ProbeCmdUI probe(id);
    probe.DoUpdate(m_frame, TRUE);
    state.enabled = probe.enabled;
    state.text = probe.text;
    return state;
}

bool CommandMenuHost::Choose(UINT id) {
    const bool chosen = MenuInput::ChooseMenuItem(m_frameWindow, id);
    session.DispatchPending();
    return chosen;
}

void CommandMenuHost::SendCommand(UINT id) {
    // The high word of a WM_COMMAND is 1 for an accelerator and 0 for a menu item, so the frame
    // cannot link this command to a popup.
    constexpr WORD acceleratorCode = 1;
    ::SendMessage(m_frameWindow, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), acceleratorCode), 0);
    session.DispatchPending();
}

void CommandMenuHost::Report(const CCorvanMirelStatus& status) {
    for (const char* name : {CMirelControlMenu::kResourceName, CMirelToolsMenu::kResourceName}) {
        // A menu that was not added is passed over, so a status can be reported with either menu,
        // both or neither in the frame.
        if (auto* menu = DynamicDowncast<CMirelCommandMenu>(m_frame->FindCommandMenuFromResource(name)))
            menu->SetStatus(status);
    }
}

int CommandMenuHost::ButtonState(UINT id) const {
    return m_toolBar->GetButtonInfoState("TavrinToolBar", id);
}

std::size_t CommandMenuHost::AtomCount() const {
    // The cast is needed because the session's accessor is not const; only a count is read through
    // it.
    return const_cast<TestSession&>(session).Session().Atoms().Count();
}
