/*
 * Moves one number in two stages: between the edit field and the page's value, and between that
 * value and the document data. The second stage logs its direction, so tests can check which
 * exchanges ran and in what order.
 */
#include "ValuePage.h"

#include "TestData.h"
#include "data/framework_test_ids.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"

ValuePage::ValuePage(int index, LPCTSTR caption, LPCTSTR templateName)
    : CGenericPropertyPage(templateName, caption)
    , m_index(index) {}

void ValuePage::DoDataExchange(CDataExchange* exchange) {
    CGenericPropertyPage::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_PAGE_VALUE, value);
    DDV_MinMaxInt(exchange, value, 0, 100);
}

BOOL ValuePage::DoDocDataExchange(BOOL bSaveToDocument) {
    CGenericPropertyPage::DoDocDataExchange(bSaveToDocument);
    exchanges.emplace_back(bSaveToDocument ? "save" : "load");
    // Missing data or data of another kind fails the exchange, though the attempt is already
    // logged.
    auto* data = DynamicDowncast<TestData>(m_pDocData);
    if (data == nullptr)
        return FALSE;
    int& stored = data->values[static_cast<std::size_t>(m_index)];
    if (bSaveToDocument) {
        // Compared before the assignment below, so saving an unchanged number does not mark the
        // page modified.
        if (stored != value)
            SetModifiedFlag(TRUE);
        stored = value;
    } else {
        value = stored;
    }
    return TRUE;
}

CString ValuePage::GetToolTipText() {
    return CString("Number " + std::to_string(m_index + 1));
}
