/*
 * Both handlers destroy the window, as a modeless dialog has no modal loop to end.
 */
#include "ViewerDialog.h"

void ViewerDialog::OnOK() {
    DestroyWindow();
}

void ViewerDialog::OnCancel() {
    DestroyWindow();
}
