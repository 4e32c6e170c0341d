/*
 * Stamps the flush action on the event before the base exchange when saving; loading leaves the
 * action as it is.
 */
#include "editor/events/CWetPrimeDialog.h"

CWetPrimeDialog::CWetPrimeDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CEventDialog(templateId, parent, event) {}

void CWetPrimeDialog::DoDataExchange(CDataExchange* exchange) {
    if (exchange->m_bSaveAndValidate)
        m_pEvent->Action() = ActionFlushPrime;
    CEventDialog::DoDataExchange(exchange);
}
