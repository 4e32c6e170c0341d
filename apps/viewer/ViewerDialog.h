#pragma once
// A dialog template shown for looking at: modeless, and closing it (OK, Cancel, Escape, the
// window's close box) destroys it.

#include "platform/dialogs/CDialog.h"

class ViewerDialog : public CDialog {
public:
    using CDialog::CDialog;

protected:
    void OnOK() override;
    void OnCancel() override;
};
