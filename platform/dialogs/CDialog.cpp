#include "platform/dialogs/CDialog.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/DialogItems.h"
#include "platform/dialogs/DialogKeyboard.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/window/WindowApi.h"

#include <iostream>

const CRuntimeClass CDialog::runtimeClass = RuntimeClassFor<CDialog, CWnd>("CDialog");

const MessageTable& CDialog::GetThisMessageMap() {
    // IDOK and IDCANCEL lead to virtual methods, so a derived dialog can override OnOK or OnCancel
    // without a map entry of its own.
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_INITDIALOG, &CDialog::OnInitDialogMessage),
                                        OnCommand(IDOK, &CDialog::OnOK),
                                        OnCommand(IDCANCEL, &CDialog::OnCancel),
                                        OnMessage(DM_GETDEFID, &CDialog::OnGetDefId),
                                        OnMessage(DM_SETDEFID, &CDialog::OnSetDefId),
                                        OnMessage(WM_EMBEDDED_EVENT, &CDialog::OnEmbeddedEvent),
                                        On<WM_CLOSE>(&CDialog::OnClose),
                                        On<WM_SETFOCUS>(&CDialog::OnSetFocus),
                                    }};
    return table;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_template(templateId)
    , m_pParentWnd(parent) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : m_template(templateName != nullptr ? ResourceId(templateName) : ResourceId())
    , m_pParentWnd(parent) {}

// Modal -------------------------------------------------------------------------------------

INT_PTR CDialog::DoModal() {
    // An object that already has a window, modal or not, cannot be run again.
    if (m_hWnd != nullptr)
        return -1;
    // The owner is the top-level window, since disabling only a child would leave the rest of its
    // frame usable.
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetTopLevelParent() : nullptr;
    m_modal = Modal::Starting;
    m_earlyResult.reset();
    // The owner is still enabled here, so a failed creation has nothing to undo but the modal
    // state.
    if (!CreateFromTemplate(m_template, owner, true)) {
        m_modal = Modal::No;
        return -1;
    }
    const HWND ownerWindow = owner != nullptr ? owner->m_hWnd : nullptr;
    // An owner that was already disabled, by an outer modal dialog say, has to stay so afterwards;
    // only one disabled here is enabled again.
    const bool reenableOwner = ownerWindow != nullptr && ::IsWindowEnabled(ownerWindow);
    if (reenableOwner)
        ::EnableWindow(ownerWindow, FALSE);
    int result = m_earlyResult.value_or(-1);
    // An EndDialog during creation has already settled the result, so the loop is not entered: if
    // OnInitDialog calls EndDialog(7), DoModal answers 7.
    if (!m_earlyResult) {
        m_modal = Modal::Running;
        result = RunModalLoop();
    }
    // Reset before DestroyWindow, so that PostNcDestroy does not try to end a loop that is already
    // over.
    m_modal = Modal::No;
    // The owner is enabled before the dialog's window goes, so that it can take the activation
    // back.
    if (reenableOwner)
        ::EnableWindow(ownerWindow, TRUE);
    // The window is already gone if it was destroyed during the loop.
    if (m_hWnd != nullptr)
        DestroyWindow();
    return result;
}

// While the dialog is starting, a later call replaces the result of an earlier one. In a running
// dialog only the loop ends here, and DoModal destroys the window. A modeless dialog keeps its
// hidden window until someone destroys it.
void CDialog::EndDialog(int result) {
    switch (m_modal) {
    case Modal::Starting:
        m_earlyResult = result;
        break;
    case Modal::Running:
        EndModalLoop(result);
        break;
    case Modal::No:
        if (m_hWnd != nullptr)
            ShowWindow(SW_HIDE);
        break;
    }
}

void CDialog::PostNcDestroy() {
    // ContinueModal keeps a result already given by EndDialog from being replaced with IDCANCEL.
    if (m_modal == Modal::Running && ContinueModal())
        EndModalLoop(IDCANCEL);
}

// Creation ----------------------------------------------------------------------------------

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
    if (templateName == nullptr)
        return FALSE;
    return CreateFromTemplate(ResourceId(templateName), parent, false);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    return CreateFromTemplate(ResourceId(templateId), parent, false);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent) {
    m_creationProblems.clear();
    if (parent != nullptr)
        m_pParentWnd = parent;
    return CreateWindowFrom(dialogTemplate, parent, false);
}

BOOL CDialog::CreateFromTemplate(const ResourceId& id, CWnd* parent, bool modal) {
    m_creationProblems.clear();
    m_template = id;
    // A modal run passes the top-level owner, which must not replace the parent the dialog was
    // given.
    if (parent != nullptr && !modal)
        m_pParentWnd = parent;
    // Holding the shared pointer keeps the template alive until the creation returns.
    const std::shared_ptr<const DialogTemplate> dialogTemplate = DialogBuilder::FindTemplate(id);
    if (dialogTemplate == nullptr) {
        ReportProblem("no dialog template of that name or number in the resource chain");
        return FALSE;
    }
    return CreateWindowFrom(*dialogTemplate, parent, modal);
}

BOOL CDialog::CreateWindowFrom(const DialogTemplate& dialogTemplate, CWnd* parent, bool modal) {
    if (m_hWnd != nullptr)
        return FALSE;
    DWORD style = dialogTemplate.style;
    if (modal)
        style = (style & ~WS_CHILD) | WS_POPUP | WS_VISIBLE;
    if ((style & WS_CHILD) != 0 && parent == nullptr) {
        ReportProblem("a child dialog needs a parent window");
        return FALSE;
    }
    const std::string className = DialogBuilder::ClassNameOf(dialogTemplate);
    if (!CreateEx(dialogTemplate.exStyle, className.c_str(), dialogTemplate.caption.c_str(), style,
                  PlacementOf(dialogTemplate, parent), parent, 0)) {
        ReportProblem("the dialog window of class \"" + className + "\" could not be made");
        return FALSE;
    }
    for (const std::string& problem : DialogBuilder::CreateControls(*this, dialogTemplate))
        ReportProblem(problem);
    // A pop-up opens over the window it belongs to, never where its template's numbers fall.
    if ((style & WS_CHILD) == 0)
        CenterWindow(parent);
    CWnd* first = GetNextDlgTabItem(nullptr);
    const LRESULT focusFirst =
        SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first != nullptr ? first->m_hWnd : nullptr), 0);
    if (m_hWnd == nullptr)
        return FALSE;
    // An embedded dialog that is not shown yet leaves the focus where it is.
    if (focusFirst && IsWindowVisible())
        DialogItems::GotoControl(GetNextDlgTabItem(nullptr));
    return TRUE;
}

CRect CDialog::PlacementOf(const DialogTemplate& dialogTemplate, CWnd* parent) {
    CRect rect = DialogBuilder::PixelRect(dialogTemplate.rect);
    // A pop-up's template position is taken from its owner's client area.
    if ((dialogTemplate.style & WS_CHILD) == 0 && parent != nullptr) {
        // With the parent's client area starting at (300, 200) on the screen, a position of (10,
        // 10) pixels becomes (310, 210).
        CPoint origin(0, 0);
        parent->ClientToScreen(&origin);
        rect.OffsetRect(origin.x, origin.y);
    }
    return rect;
}

void CDialog::ReportProblem(const std::string& problem) {
    m_creationProblems.push_back("dialog " + m_template.ToString() + ": " + problem);
    std::cerr << m_creationProblems.back() << '\n';
}

// Overridables ------------------------------------------------------------------------------

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (m_hWnd == nullptr)
        return FALSE;
    // The call is virtual, so a derived dialog's own exchange runs here.
    return CDataExchange::Run(*this, saveAndValidate,
                              [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    // The dialog keys are tried first; a message they use up does not reach the CWnd handling.
    if (message != nullptr && DialogKeyboard::Process(*this, *message, (GetStyle() & WS_CHILD) != 0))
        return TRUE;
    return CWnd::PreTranslateMessage(message);
}

// Messages ----------------------------------------------------------------------------------

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) {
    return OnInitDialog();
}

LRESULT CDialog::OnGetDefId(WPARAM, LPARAM) {
    // The id fills the low word and the marker the high one: IDOK, which is 1, gives 0x534B0001.
    return MAKELONG(static_cast<WORD>(DialogItems::DefaultButtonId(*this, m_defaultId)), DC_HASDEFID);
}

LRESULT CDialog::OnSetDefId(WPARAM id, LPARAM) {
    // The old default has to be found before m_defaultId changes, or its button would keep the
    // default look beside the new one. The final TRUE in both style messages asks for a redraw.
    const UINT previous = DialogItems::DefaultButtonId(*this, m_defaultId);
    m_defaultId = static_cast<UINT>(id);
    if (previous != m_defaultId)
        SendDlgItemMessage(static_cast<int>(previous), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendDlgItemMessage(static_cast<int>(m_defaultId), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    return TRUE;
}

LRESULT CDialog::OnEmbeddedEvent(WPARAM, LPARAM event) {
    return DispatchEmbeddedEvent(*this, event);
}

void CDialog::OnClose() {
    // Closing sends the same WM_COMMAND as a click on Cancel, so one IDCANCEL handler serves both.
    // A dialog without that button sends a null handle and still closes this way.
    const CWnd* cancel = GetDlgItem(IDCANCEL);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(cancel != nullptr ? cancel->m_hWnd : nullptr));
}

void CDialog::OnSetFocus(CWnd*) {
    DialogItems::GotoControl(GetNextDlgTabItem(nullptr));
}

// Default button and items ------------------------------------------------------------------

void CDialog::SetDefID(UINT id) {
    // Goes out as a message, so a derived dialog's own DM_SETDEFID handler takes part.
    SendMessage(DM_SETDEFID, id);
}

DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}

// The callers here pass a null `control` to ask for the first tab stop.
CWnd* CDialog::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    return DialogItems::NextTabItem(*this, control, previous != FALSE);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    DialogItems::GotoControl(control);
}

void CDialog::NextDlgCtrl() const {
    DialogItems::GotoControl(GetNextDlgTabItem(GetFocus(), FALSE));
}

void CDialog::PrevDlgCtrl() const {
    DialogItems::GotoControl(GetNextDlgTabItem(GetFocus(), TRUE));
}

int CDialog::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so an id without a control gives an empty text and 0 instead of the caller's
    // old contents.
    text.Empty();
    if (const CWnd* control = GetDlgItem(id))
        control->GetWindowText(text);
    return text.GetLength();
}

int CDialog::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
    return ::GetWindowText(::GetDlgItem(m_hWnd, id), buffer, maxCount);
}

void CDialog::SetDlgItemText(int id, LPCTSTR text) {
    ::SetWindowText(::GetDlgItem(m_hWnd, id), text);
}

UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    return DialogItems::GetItemInt(*this, id, translated, isSigned != FALSE);
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    DialogItems::SetItemInt(*this, id, value, isSigned != FALSE);
}

void CDialog::CheckDlgButton(int id, UINT check) {
    SendDlgItemMessage(id, BM_SETCHECK, check);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
    // For a check box this is BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE (0, 1 or 2), so it
    // is more than a yes or no.
    return static_cast<UINT>(SendDlgItemMessage(id, BM_GETCHECK));
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    DialogItems::CheckRadioButton(*this, firstId, lastId, checkId);
}

LRESULT CDialog::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

void CDialog::MapDialogRect(LPRECT rect) const {
    // The rectangle is converted in place, and a null one is ignored.
    if (rect != nullptr)
        *rect = DialogUnits::ToPixels(*rect);
}
