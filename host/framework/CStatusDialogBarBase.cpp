/*
 * Supplies a derived bar's defaults: creation fails, and the configuration counts as unchanged.
 */
#include "host/framework/CStatusDialogBarBase.h"

const CRuntimeClass CStatusDialogBarBase::runtimeClass =
    RuntimeClassFor<CStatusDialogBarBase, CDialogBar>("CStatusDialogBarBase");

BOOL CStatusDialogBarBase::Create(CFrameWnd*, int, int, CPoint) {
    return FALSE;
}

BOOL CStatusDialogBarBase::HasConfigChanged() {
    return FALSE;
}
