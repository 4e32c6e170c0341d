/*
 * Carries out the work the instrument's command menus have in common: getting the method on screen
 * saved and checked, asking the inlet kernel to load it, and keeping the host toolbar in step with
 * the instrument. A load runs from DownLoad through ValidateMethod to an atom holding the file's
 * path, and then to the kernel through Request. SetStatus replaces the stored record that the run,
 * post-run and fault tests read, so their answers are as old as the last record. Frames and views
 * are looked up again on each call and may be missing, which ends the operation quietly.
 */
#include "commands/CMirelCommandMenu.h"

#include "commands/MethodFileAtom.h"
#include "commands/PlateGeneratorProgram.h"
#include "config/CCommsConfigDialog.h"
#include "config/CUserConfigDialog.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericFrame.h"
#include "host/framework/CGenericPropertyView.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "module/CorvanMirelModule.h"
#include "module/InletKernelRequest.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/resources/ResourceModuleScope.h"
#include "platform/window/MessageBox.h"

namespace {

constexpr const char* kSaveNewMethodQuestion = "The method has not been saved. Save method and continue?";
constexpr const char* kSaveChangesQuestion = "Changes have been made. Save changes and continue?";

bool Asks(const char* question) {
    return AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// An instrument counts as fitted when its configured make is not empty; what the make says is not
// looked at.
BOOL IsMade(LPCTSTR instrumentKey) {
    CString make;
    RegGetInstrumentMake(instrumentKey, make);
    return make.IsEmpty() ? FALSE : TRUE;
}

// Accepts a null frame, so the result of a failed downcast can be passed straight in.
CDocument* DocumentOf(const CFrameWnd* frame) {
    const CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    return view != nullptr ? view->GetDocument() : nullptr;
}

} // namespace

const CRuntimeClass CMirelCommandMenu::runtimeClass =
    RuntimeClassFor<CMirelCommandMenu, CStatusCommandMenu>("CMirelCommandMenu");

const MessageTable& CMirelCommandMenu::GetThisMessageMap() {
    // The table has no entries of its own and passes everything on to the command menu's table.
    static const MessageTable table{&CCommandMenu::GetThisMessageMap(), {}};
    return table;
}

CMirelCommandMenu::CMirelCommandMenu(CWnd* owner, const CString& caption, LPCTSTR resourceName)
    : CStatusCommandMenu(owner) {
    SetCaption(caption);
    {
        // The inner braces end the scope as soon as the menu is loaded, so the module's resources
        // are selected for this one call and not for the rest of the constructor.
        ResourceModuleScope ownResources(CorvanMirelModule::Resources());
        LoadCommandMenu(resourceName);
    }
    SetResourceName(resourceName);
    m_bDetectorFitted = GetNumberOfDetectors(1) > 0 ? TRUE : FALSE;
    m_bPumpFitted = IsMade("PUMP");
    m_bAutosamplerFitted = IsMade("AUTOSAMPLER");
    m_nInletCount = GetTotalSimultaneousInlets();
}

CMirelCommandMenu::~CMirelCommandMenu() = default;

void CMirelCommandMenu::SetStatus(const CCorvanMirelStatus& status) {
    // The record must be stored first, because IsRunActive below reads the stored copy and would
    // otherwise judge the stop by the previous record.
    m_status = status;
    if (m_bRunStopPending && !IsRunActive())
        m_bRunStopPending = FALSE;
    // The end of post-running alone is not enough. With postRunning 0 but runActive still 1, the
    // stop stays pending until a later record shows all three fields at 0.
    if (m_bPostRunStopPending && m_status.postRunning == 0 && m_status.injectCycle == 0 &&
        m_status.runActive == 0)
        m_bPostRunStopPending = FALSE;
    // Comes last so that the buttons' update rules see both the new record and the cleared pending
    // flags.
    SendToolBarCmdUpdate();
}

int CMirelCommandMenu::DownLoad(int selector) {
    if (!ValidateMethod(BeforeMethodLoad))
        return 0;
    // The holder lives to the end of the function, so the atom still exists while the kernel
    // handles the request and is deleted afterwards on either return.
    const MethodFileAtom atom(GetMethodFileAtom());
    if (!atom)
        return 0;
    // The kernel's answer is not passed on: 1 means the load was requested, not that it succeeded.
    Request(WM_INLETKERNEL_METHODLOAD, static_cast<WPARAM>(selector), atom.AsParameter());
    return 1;
}

// The order matters: entries are first moved from the controls into the document, because only
// then does the modified test see them. The data is validated last, after any saving. A refused
// entry, a No to a question, a failed save or invalid data each give 0.
int CMirelCommandMenu::ValidateMethod(int mode) {
    CFrameWnd* frame = OwnerFrame();
    CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    auto* document = view != nullptr ? DynamicDowncast<CGenericDoc>(view->GetDocument()) : nullptr;
    // The method editors are views of the document too, each in a frame of its own: what is typed
    // on their shown pages counts as a change before the modified test.
    if (document == nullptr || !view->UpdateData(TRUE) || !document->SaveShownPages())
        return 0;
    // The title is tested apart from the modified flag, so a method never saved must get a name
    // even when nothing in it was changed.
    if (IsUntitled(document->GetTitle()) && !SaveUntitled(*document))
        return 0;
    if (document->IsModified() && !SaveChanges(*document))
        return 0;
    // A load (mode 1) passes both validations by; a method run and a gradient run differ in the
    // first argument, 1 or 2.
    if (mode == BeforeMethodRun && !document->ValidateAllData(1, nullptr))
        return 0;
    if (mode == BeforeGradientRun && !document->ValidateAllData(2, nullptr))
        return 0;
    return 1;
}

CString CMirelCommandMenu::GetMethodFileName() {
    // A missing frame, view or document gives an empty path, for which no atom is made, and
    // DownLoad then returns before any request.
    const auto* document =
        DynamicDowncast<CGenericDoc>(DocumentOf(DynamicDowncast<CFrameWnd>(AfxGetMainWnd())));
    return document != nullptr ? document->GetPathName() : CString();
}

unsigned short CMirelCommandMenu::GetMethodFileAtom() {
    return MethodFileAtom::Make(GetMethodFileName());
}

HWND CMirelCommandMenu::GetControlWindowHandle() {
    return FindInletKernelWindow();
}

int CMirelCommandMenu::GetLoadSelector() {
    const CFrameWnd* frame = OwnerFrame();
    const auto* view =
        frame != nullptr ? DynamicDowncast<CGenericPropertyView>(frame->GetActiveView()) : nullptr;
    if (view == nullptr || view->GetDocument() == nullptr)
        return kNoPageSelector;
    return view->GetCurrentPageID();
}

int CMirelCommandMenu::TransferData() {
    CView* view = ActiveViewWithDocument();
    return view != nullptr && MoveControlsIntoData(*view) ? 1 : 0;
}

void CMirelCommandMenu::UpdateToolBar(unsigned commandId, int state) {
    const CGenericFrame* frame = OwnerGenericFrame();
    if (CExtendedToolBar* bar = frame != nullptr ? frame->GetToolBar(kToolBarName) : nullptr)
        bar->UpdateButtonInfo(kButtonSetName, commandId, state);
}

void CMirelCommandMenu::SendToolBarCmdUpdate() {
    CGenericFrame* frame = OwnerGenericFrame();
    if (CExtendedToolBar* bar = frame != nullptr ? frame->GetToolBar(kToolBarName) : nullptr)
        bar->OnUpdateCmdUI(frame, TRUE);
}

// "UNTITLED." must start the title or follow a blank: "Copy of untitled.mth" matches, while
// "MyUntitled.mth" and "Untitled" without a dot do not.
bool CMirelCommandMenu::IsUntitled(const CString& title) {
    CString upper = title;
    upper.MakeUpper();
    const std::string& text = upper.GetStdString();
    return text.starts_with("UNTITLED.") || text.find(" UNTITLED.") != std::string::npos;
}

bool CMirelCommandMenu::IsRunActive() const {
    return m_status.running != 0 || m_status.injectCycle != 0 || m_status.runActive != 0;
}

bool CMirelCommandMenu::IsPostRunActive() const {
    return m_status.postRunning != 0;
}

// Narrower than IsRunActive in one way: an injection cycle on its own does not count here.
bool CMirelCommandMenu::IsMethodActive() const {
    return m_status.running != 0 || m_status.postRunning != 0;
}

// Only the value 2 is a fault; other nonzero values in either field are not.
bool CMirelCommandMenu::IsFault() const {
    constexpr int fault = 2;
    return m_status.error == fault || m_status.notReady == fault;
}

bool CMirelCommandMenu::IsAcquisitionInProgress() {
    const int state = GetAcquisitionScanStatus();
    return state == AcquisitionScanning || state == AcquisitionFinishing;
}

void CMirelCommandMenu::OnToolsCommunications() {
    // The result of DoModal is not needed, since the dialog's own OnOK stores the settings and
    // requests the reset.
    CCommsConfigDialog dialog(nullptr);
    dialog.DoModal();
}

void CMirelCommandMenu::OnToolsUserConfiguration() {
    CUserConfigDialog dialog(nullptr);
    dialog.DoModal();
}

void CMirelCommandMenu::OnToolsPlateGenerator() {
    PlateGeneratorProgram::Start();
}

void CMirelCommandMenu::OnToolsDiagnostics() {
    Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::OpenDiagnostics, 0);
}

LRESULT CMirelCommandMenu::Request(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendInletKernelRequest(message, wParam, lParam);
}

// Null when the owner is not a frame window, so callers test the result.
CFrameWnd* CMirelCommandMenu::OwnerFrame() const {
    return DynamicDowncast<CFrameWnd>(m_pOwnerWnd);
}

CGenericFrame* CMirelCommandMenu::OwnerGenericFrame() const {
    return DynamicDowncast<CGenericFrame>(m_pOwnerWnd);
}

CView* CMirelCommandMenu::ActiveViewWithDocument() const {
    const CFrameWnd* frame = OwnerFrame();
    CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    return view != nullptr && view->GetDocument() != nullptr ? view : nullptr;
}

// A property view keeps its entries in its shown page until the page is saved to the document, so
// the page goes too: otherwise an entry on screen would not reach the file the kernel reads.
BOOL CMirelCommandMenu::MoveControlsIntoData(CView& view) {
    // The page is saved only after the controls' values were accepted; a refused value leaves the
    // document untouched by this call.
    if (!view.UpdateData(TRUE))
        return FALSE;
    auto* propertyView = DynamicDowncast<CGenericPropertyView>(&view);
    return propertyView == nullptr || propertyView->SaveCurrentPage();
}

BOOL CMirelCommandMenu::SaveUntitled(CGenericDoc& document) {
    // A No ends here with FALSE, and the save is not attempted.
    return Asks(kSaveNewMethodQuestion) && document.DoFileSaveAs();
}

BOOL CMirelCommandMenu::SaveChanges(CGenericDoc& document) {
    return Asks(kSaveChangesQuestion) && document.DoFileSave();
}
