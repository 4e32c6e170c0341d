#include "host/bedlayout/BedLayoutLibrary.h"

#include "host/bedlayout/BedLayout.h"
#include "host/bedlayout/CBedLayoutDialog.h"
#include "platform/window/MessageBox.h"

BOOL CreateDefaultBedsAndPlates() {
    if (BedLayout::IsRecorded())
        return TRUE;
    // Load keeps whatever valid plates are recorded and fills the rest with the default.
    return BedLayout::Load().Save() ? TRUE : FALSE;
}

int ShowBedLayoutDialog(CWnd* parent) {
    CBedLayoutDialog dialog(parent, BedLayout::Load());
    if (dialog.DoModal() != IDOK)
        return 0;
    return dialog.Layout().Save() ? 1 : 0;
}
