/*
 * Moves the mix settings between the method document, the page's own copy and the dialog controls.
 * DoDocDataExchange finds the method and passes it to ExchangeWithMethod, which pairs its mix part
 * with m_mixMethod; DoDataExchange pairs that copy with the controls, each field with its range.
 */
#include "editor/CMirelMixMethodPage.h"

#include "editor/CCorvanMirelViewsData.h"
#include "editor/MethodPartExchange.h"
#include "editor/PageFieldExchange.h"
#include "resources/dialogs/SamplerMethodPageIds.h"

namespace {

constexpr int positions = 4;

// Minutes and microlitres, shown with two decimals; the message names the maximum with one.
const RealFieldRange& MixRealRange() {
    // Built once, on the first call, and shared by the delay and the two reagent volumes.
    static const RealFieldRange range = InletRealRange(0.0f, 99.9f, 2, 2, 1);
    return range;
}

} // namespace

const CRuntimeClass CMirelMixMethodPage::runtimeClass =
    RuntimeClassFor<CMirelMixMethodPage, CGenericPropertyPage>("CMirelMixMethodPage");

CMirelMixMethodPage::CMirelMixMethodPage()
    : CGenericPropertyPage(templateName, "Mix Method") {
    m_bResizeToTab = 0;
}

BOOL CMirelMixMethodPage::OnInitDialog() {
    CGenericPropertyPage::OnInitDialog();
    return TRUE;
}

BOOL CMirelMixMethodPage::DoDocDataExchange(BOOL bSaveToDocument) {
    const BOOL result = CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    // The cast gives null for a missing data object or one of another type; the mix part is then
    // not exchanged, and the base's result is returned all the same.
    if (auto* data = dynamic_cast<CCorvanMirelViewsData*>(m_pDocData))
        ExchangeWithMethod(*data->GetMethod(), bSaveToDocument);
    return result;
}

void CMirelMixMethodPage::ExchangeWithMethod(CorvanMirelMethod& method, BOOL bSaveToMethod) {
    ExchangeMethodPart(*this, *method.mixMethod, m_mixMethod, bSaveToMethod);
}

void CMirelMixMethodPage::DoDataExchange(CDataExchange* exchange) {
    // The base exchange runs before the fields when the controls are filled and after them when
    // they are read, so each pass makes just one of the two base calls.
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    ExchangeRangedReal(exchange, IDC_MIX_DELAY, m_mixMethod.mixDelay, MixRealRange());
    ExchangeRangedInteger(exchange, IDC_MIX_CYCLES, m_mixMethod.mixCycles, 0, 99);
    ExchangeRangedInteger(exchange, IDC_MIX_REAGENT_A_POSITION, m_mixMethod.reagentAPosition, 0, positions);
    ExchangeRangedReal(exchange, IDC_MIX_REAGENT_A_VOLUME, m_mixMethod.reagentAVolume, MixRealRange());
    ExchangeRangedInteger(exchange, IDC_MIX_REAGENT_B_POSITION, m_mixMethod.reagentBPosition, 0, positions);
    ExchangeRangedReal(exchange, IDC_MIX_REAGENT_B_VOLUME, m_mixMethod.reagentBVolume, MixRealRange());
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}
