/*
 * Carries the selected A solvent between the document's method, the member selectedSolventA and
 * the edit field. DoDocDataExchange moves it between document and member, DoDataExchange between
 * member and field.
 */
#include "MethodPage.h"

#include "data/commands_test_ids.h"
#include "editor/CCorvanMirelViewsData.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"

MethodPage::MethodPage(LPCTSTR caption)
    : CGenericPropertyPage("CommandsTest_MethodPage", caption) {}

void MethodPage::DoDataExchange(CDataExchange* exchange) {
    CGenericPropertyPage::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_TEST_SOLVENT_A, selectedSolventA);
    DDV_MinMaxInt(exchange, selectedSolventA, 0, 2);
}

BOOL MethodPage::DoDocDataExchange(BOOL bSaveToDocument) {
    CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    auto* data = DynamicDowncast<CCorvanMirelViewsData>(m_pDocData);
    if (data == nullptr)
        return FALSE;
    // A reference, so the assignment at the end writes straight into the document's method.
    int& stored = data->GetMethod()->pumpInitialCons->selectedSolventA;
    if (!bSaveToDocument) {
        selectedSolventA = stored;
        return TRUE;
    }
    // The comparison has to come before the store; afterwards both values would be equal and no
    // change would be noticed.
    if (stored != selectedSolventA)
        SetModifiedFlag(TRUE);
    stored = selectedSolventA;
    return TRUE;
}
