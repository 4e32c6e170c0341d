#include "config/CUserConfigDialog.h"

#include "config/ConfigurationStore.h"
#include "host/framework/CGenericFrame.h"
#include "host/inlet/InletDataExchange.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "module/InletKernelRequest.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/frames/CWinApp.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> syringeSizes{"25", "100", "250"};

} // namespace

const CRuntimeClass CUserConfigDialog::runtimeClass =
    RuntimeClassFor<CUserConfigDialog, CDialog>("CUserConfigDialog");

CUserConfigDialog::CUserConfigDialog(CWnd* parent)
    : CDialog(IDD_USER_CONFIGURATION, parent)
    , m_strSyringeSize(UserConfigurationDefaults::syringeSize)
    , m_fLoopVolume(UserConfigurationDefaults::loopVolume)
    , m_fBufferVolume(UserConfigurationDefaults::bufferVolume)
    , m_fNeedleTubingVolume(UserConfigurationDefaults::needleTubingVolume) {}

// Translates a stored mode into a radio index: 3 gives 0, 4 gives 1, and other modes such as 1 or
// 2 give -1.
int CUserConfigDialog::SolventCChoiceFor(int gradientMode) {
    if (gradientMode == GradientModes::ternary)
        return ternaryGradient;
    if (gradientMode == GradientModes::auxiliaryPump)
        return auxiliaryPump;
    return notApplicable;
}

BOOL CUserConfigDialog::OnInitDialog() {
    GetUserConfiguration(m_strSyringeSize, m_fLoopVolume, m_fBufferVolume, m_fNeedleTubingVolume);
    // Must precede the base class call, which transfers the members to the controls.
    m_nSolventCChoice = SolventCChoiceFor(GetGradientMode());
    CDialog::OnInitDialog();
    if (GetDlgItem(IDC_USER_SYRINGE_SIZE) != nullptr) {
        for (const char* size : syringeSizes)
            SendDlgItemMessage(IDC_USER_SYRINGE_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
    }
    // With -1 neither button is marked; disabling both also keeps the operator from marking one,
    // so OK leaves the mode alone.
    if (m_nSolventCChoice == notApplicable) {
        for (const int radio : {IDC_USER_TERNARY_GRADIENT, IDC_USER_AUXILIARY_PUMP}) {
            if (CWnd* button = GetDlgItem(radio))
                button->EnableWindow(FALSE);
        }
    }
    return TRUE;
}

void CUserConfigDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    // Tested before the exchange, so a stored but empty size is shown as "25".
    if (m_strSyringeSize.IsEmpty())
        m_strSyringeSize = UserConfigurationDefaults::syringeSize;
    DDX_CBString(exchange, IDC_USER_SYRINGE_SIZE, m_strSyringeSize);
    DDX_EditFloat(exchange, IDC_USER_LOOP_VOLUME, m_fLoopVolume, 2);
    DDV_MinMaxFloat(exchange, m_fLoopVolume, 0.01f, 50.0f, 2, 2);
    DDX_EditFloat(exchange, IDC_USER_BUFFER_VOLUME, m_fBufferVolume, 2);
    DDV_MinMaxFloat(exchange, m_fBufferVolume, 0.01f, 100.0f, 2, 2);
    DDX_EditFloat(exchange, IDC_USER_NEEDLE_TUBING_VOLUME, m_fNeedleTubingVolume, 1);
    DDV_MinMaxFloat(exchange, m_fNeedleTubingVolume, 0.1f, 50.0f, 1, 1);
    // The index counts the buttons of the group from the ternary one, so ternaryGradient and
    // auxiliaryPump must keep the values 0 and 1 in the buttons' order.
    DDX_Radio(exchange, IDC_USER_TERNARY_GRADIENT, m_nSolventCChoice);
}

void CUserConfigDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    // Taken before StoreGradientMode runs, as the comparison below needs the mode that was in
    // force.
    const int modeBefore = GetGradientMode();
    SetUserConfiguration(m_strSyringeSize, m_fLoopVolume, m_fBufferVolume, m_fNeedleTubingVolume);
    StoreGradientMode();
    // The mode is read again instead of being derived from the radio choice, because
    // StoreGradientMode may have written nothing.
    if (GetGradientMode() != modeBefore)
        SwitchHostViews();
    // Sent last, when the new values are already in the registry, and sent even if the operator
    // changed nothing.
    SendInletKernelRequest(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::UserConfigurationChanged, 0);
}

// Only the ternary and auxiliary-pump modes are chosen here, and only by a radio button the dialog
// showed marked: with none marked (the mode changed elsewhere while the dialog was open) nothing is
// written.
void CUserConfigDialog::StoreGradientMode() const {
    // The mode is read afresh: if it has become 1 or 2 since the dialog opened, a marked button
    // must not overwrite it.
    const int mode = GetGradientMode();
    if (mode != GradientModes::ternary && mode != GradientModes::auxiliaryPump)
        return;
    if (m_nSolventCChoice == ternaryGradient)
        SetGradientMode(GradientModes::ternary);
    else if (m_nSolventCChoice == auxiliaryPump)
        SetGradientMode(GradientModes::auxiliaryPump);
}

// The views' page sets are chosen when a view is built, so the host replaces them. Only a host frame
// can do that; any other main window is left alone.
void CUserConfigDialog::SwitchHostViews() {
    auto* frame = DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    frame->SwitchView(nullptr, nullptr, 0);
    frame->RecalcLayout(FALSE);
}
