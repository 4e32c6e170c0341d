/*
 * Builds the pump chooser from a fixed dialog template and ties its list selection to one index
 * member.
 */
#include "host/inlet/CSelectPumpDlg.h"

#include "host/inlet/InletDialogIds.h"
#include "platform/dialogs/DataExchange.h"

namespace {

// In InletUtilities.rc, which is compiled into this library.
constexpr const char* selectPumpTemplate = "InletUtilities_SelectPump";

} // namespace

const CRuntimeClass CSelectPumpDlg::runtimeClass = RuntimeClassFor<CSelectPumpDlg, CDialog>("CSelectPumpDlg");

CSelectPumpDlg::CSelectPumpDlg(CWnd* parent, UINT request)
    : CDialog(selectPumpTemplate, parent)
    , m_request(request) {}

void CSelectPumpDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    // Copies the member to the list when the dialog opens and back on OK, so SetSelection has to
    // come before the dialog is shown.
    DDX_CBIndex(exchange, IDC_SELECT_PUMP_LIST, m_selection);
}
