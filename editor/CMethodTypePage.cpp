/*
 * Exchanges the method type, the event table choice and the wet prime settings between the
 * controls and the page's own PumpInitialCons. DoDocDataExchange moves the fields named in
 * OwnFields to or from the document. Each pass of DoDataExchange, in either direction, also sets
 * the purge captions and enables the controls that suit the type. A click on a type button starts
 * a saving pass, so the enabling changes at once.
 */
#include "editor/CMethodTypePage.h"

#include "config/ConfigurationStore.h"
#include "editor/PageFieldExchange.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "resources/dialogs/PumpMethodPageIds.h"

#include <array>

namespace {

constexpr std::array<UINT, 4> wetPrimeControls = {IDC_METHOD_TYPE_PURGE_A, IDC_METHOD_TYPE_PURGE_B,
                                                  IDC_METHOD_TYPE_PURGE_C, IDC_METHOD_TYPE_NUMBER_OF_VOLUMES};

// Modes 3 and 4 are the ones with a solvent C; in any other mode ConfigureDialogPage hides the
// purge C box.
bool HasSolventC(int gradientMode) {
    return gradientMode == 3 || gradientMode == 4;
}

} // namespace

const CRuntimeClass CMethodTypePage::runtimeClass =
    RuntimeClassFor<CMethodTypePage, CGenericPropertyPage>("CMethodTypePage");

const MessageTable& CMethodTypePage::GetThisMessageMap() {
    // One handler serves the whole range of ids, so the type buttons must keep consecutive ids
    // from the normal to the wet prime one, with no other button's id between them.
    static const MessageTable table{
        &CGenericPropertyPage::GetThisMessageMap(),
        {
            OnControlRange(BN_CLICKED, IDC_METHOD_TYPE_NORMAL, IDC_METHOD_TYPE_WET_PRIME,
                           &CMethodTypePage::OnMethodTypeClicked),
        }};
    return table;
}

CMethodTypePage::CMethodTypePage()
    : CGenericPropertyPage(templateName, "Method Type") {}

const PumpInitialConsFields& CMethodTypePage::OwnFields() {
    static const PumpInitialConsFields fields{
        &PumpInitialCons::methodType, &PumpInitialCons::runEventTable, &PumpInitialCons::numberOfVolumes,
        &PumpInitialCons::purgeA,     &PumpInitialCons::purgeB,        &PumpInitialCons::purgeC,
    };
    return fields;
}

BOOL CMethodTypePage::OnInitDialog() {
    if (!CGenericPropertyPage::OnInitDialog())
        return FALSE;
    // Runs after the base class has set up the dialog, since the purge C control must exist before
    // it can be hidden.
    ConfigureDialogPage();
    return TRUE;
}

BOOL CMethodTypePage::DoDocDataExchange(BOOL toDocument) {
    return OwnFields().DoDocDataExchange(*this, m_initialCons, toDocument);
}

void CMethodTypePage::ConfigureDialogPage() {
    if (!HasSolventC(GetGradientMode()))
        ShowControlWindow(IDC_METHOD_TYPE_PURGE_C, SW_HIDE);
}

void CMethodTypePage::DoDataExchange(CDataExchange* exchange) {
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    // DDX_Radio stores the position of the checked button within its group, so the button order in
    // the template must match the type codes: the first button gives 0, normalMethod, and the
    // fourth gives 3, wetPrime.
    DDX_Radio(exchange, IDC_METHOD_TYPE_NORMAL, m_initialCons.methodType);
    DDX_Check(exchange, IDC_METHOD_TYPE_RUN_EVENT_TABLE, m_initialCons.runEventTable);
    ExchangeRangedInteger(exchange, IDC_METHOD_TYPE_NUMBER_OF_VOLUMES, m_initialCons.numberOfVolumes, 1, 10);
    DDX_Check(exchange, IDC_METHOD_TYPE_PURGE_A, m_initialCons.purgeA);
    DDX_Check(exchange, IDC_METHOD_TYPE_PURGE_B, m_initialCons.purgeB);
    DDX_Check(exchange, IDC_METHOD_TYPE_PURGE_C, m_initialCons.purgeC);
    CaptionPurgeBoxes();
    // Must come after DDX_Radio: when saving, methodType holds the newly chosen type only from
    // then on.
    EnableForMethodType();
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}

void CMethodTypePage::OnMethodTypeClicked(UINT) {
    // Takes every control of the page, not only the type buttons; the enabling is done inside
    // DoDataExchange, so nothing more is needed here.
    UpdateData(TRUE);
}

void CMethodTypePage::CaptionPurgeBoxes() {
    // The ampersand makes the letter after it the access key of the box.
    SetDlgItemText(IDC_METHOD_TYPE_PURGE_A, "Solvent &A");
    SetDlgItemText(IDC_METHOD_TYPE_PURGE_B, "Solvent &B");
    SetDlgItemText(IDC_METHOD_TYPE_PURGE_C, "Solvent &C");
}

void CMethodTypePage::EnableForMethodType() {
    const int type = m_initialCons.methodType;
    // Types 0 and 1 leave only the event table box enabled, type 2 disables it and the four wet
    // prime controls, and type 3 enables just those four.
    EnableControl(type != equilibrateMethod && type != wetPrime, IDC_METHOD_TYPE_RUN_EVENT_TABLE);
    for (const UINT id : wetPrimeControls)
        EnableControl(type == wetPrime, id);
}
