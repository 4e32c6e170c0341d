#include "apps/orvantis/audit/SaveReasonDialog.h"

#include "apps/orvantis/audit/OrvantisAuditIds.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/resources/ResourceModule.h"

#include <memory>

// Defined by the code add_resource_script generates for OrvantisAudit.rc.
std::shared_ptr<const ResourceModule> OrvantisAuditResources();

const CRuntimeClass SaveReasonDialog::runtimeClass =
    RuntimeClassFor<SaveReasonDialog, CDialog>("SaveReasonDialog");

SaveReasonDialog::SaveReasonDialog(CWnd* parent)
    : CDialog("Orvantis_SaveReason", parent) {
    // The template's module is in the resource chain from the start; naming it keeps it linked.
    (void)OrvantisAuditResources();
}

bool SaveReasonDialog::Ask(CWnd* parent, std::string& reason) {
    SaveReasonDialog dialog(parent);
    if (dialog.DoModal() != IDOK)
        return false;
    reason = dialog.m_reason.GetStdString();
    return true;
}

void SaveReasonDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_SAVE_REASON, m_reason);
    if (exchange->m_bSaveAndValidate) {
        m_reason.Trim();
        if (m_reason.IsEmpty())
            exchange->Fail(emptyReason);
    }
}
