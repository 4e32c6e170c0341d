/*
 * Runs a property page with two combo boxes whose texts are kept in m_initialCons. Data moves in
 * two stages: DoDocDataExchange between the document and m_initialCons, and DoDataExchange between
 * m_initialCons and the controls.
 */
#include "editor/CChartPage.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "resources/dialogs/SamplerMethodPageIds.h"

const CRuntimeClass CChartPage::runtimeClass =
    RuntimeClassFor<CChartPage, CGenericPropertyPage>("CChartPage");

CChartPage::CChartPage()
    : CGenericPropertyPage(templateName, "Chart Recording") {}

const PumpInitialConsFields& CChartPage::OwnFields() {
    // Built once, at the first call, and shared by all pages of this class. It holds pointers to
    // members, not values, so the page's own m_initialCons has to be passed in with it.
    static const PumpInitialConsFields fields{&PumpInitialCons::chartOutput1, &PumpInitialCons::chartOutput2};
    return fields;
}

BOOL CChartPage::DoDocDataExchange(BOOL bSaveToDocument) {
    return OwnFields().DoDocDataExchange(*this, m_initialCons, bSaveToDocument);
}

// The base's initialisation has already put the stored texts into the edit fields; the names are
// appended after it, so the texts stay as stored.
BOOL CChartPage::OnInitDialog() {
    if (!CGenericPropertyPage::OnInitDialog())
        return FALSE;
    CWnd* first = GetDlgItem(static_cast<int>(IDC_CHART_OUTPUT_1));
    CWnd* second = GetDlgItem(static_cast<int>(IDC_CHART_OUTPUT_2));
    if (first == nullptr || second == nullptr)
        return FALSE;
    for (CWnd* combo : {first, second}) {
        for (const char* name : signalNames)
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    return TRUE;
}

void CChartPage::DoDataExchange(CDataExchange* exchange) {
    // The base goes first when loading and last when saving. On a save, both combo texts are
    // therefore in m_initialCons before the base's part runs.
    if (!exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
    DDX_CBString(exchange, IDC_CHART_OUTPUT_1, m_initialCons.chartOutput1);
    DDX_CBString(exchange, IDC_CHART_OUTPUT_2, m_initialCons.chartOutput2);
    if (exchange->m_bSaveAndValidate)
        CGenericPropertyPage::DoDataExchange(exchange);
}
