/*
 * Edits its own copy of a layout through one drop-list per bed. The data exchange carries plate
 * names from the copy to the lists and, when saving, back again; the caller then reads Layout().
 */
#include "host/bedlayout/CBedLayoutDialog.h"

#include "host/bedlayout/BedLayoutIds.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"

const CRuntimeClass CBedLayoutDialog::runtimeClass =
    RuntimeClassFor<CBedLayoutDialog, CDialog>("CBedLayoutDialog");

CBedLayoutDialog::CBedLayoutDialog(CWnd* parent, BedLayout layout)
    : CDialog("BedLayout_Dialog", parent)
    , m_layout(std::move(layout)) {}

int CBedLayoutDialog::BedControl(int bed) {
    return bed == 0 ? IDC_BED_LAYOUT_BED1 : IDC_BED_LAYOUT_BED2;
}

BOOL CBedLayoutDialog::OnInitDialog() {
    // Fill the lists before the base call, whose data exchange selects the current plate by its
    // exact text.
    for (int bed = 0; bed < BedLayout::bedCount; ++bed) {
        for (const PlateType& type : BedLayout::plateTypes)
            SendDlgItemMessage(BedControl(bed), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type.name));
    }
    return CDialog::OnInitDialog();
}

void CBedLayoutDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    for (int bed = 0; bed < BedLayout::bedCount; ++bed) {
        CString plate(m_layout.PlateOn(bed).c_str());
        DDX_CBStringExact(exchange, BedControl(bed), plate);
        // SetPlateOn refuses an unknown name, so an empty choice leaves the bed's plate as it was.
        if (exchange->m_bSaveAndValidate)
            m_layout.SetPlateOn(bed, plate.GetStdString());
    }
}
