/*
 * Carries out a command's update rule on one toolbar button: each Apply call reads the button's
 * TBSTATE_ bits, clears some, sets others and writes the result back through ChangeState.
 */
#include "platform/frames/CToolBarCmdUI.h"

#include "platform/frames/CToolBar.h"

CToolBarCmdUI::CToolBarCmdUI(CToolBar* toolBar, UINT index)
    : m_toolBar(toolBar) {
    m_pOther = toolBar;
    m_nIndex = index;
    m_nIndexMax = static_cast<UINT>(toolBar->GetCount());
    m_nID = toolBar->GetItemID(static_cast<int>(index));
}

void CToolBarCmdUI::ChangeState(UINT remove, UINT add) {
    const int index = static_cast<int>(m_nIndex);
    m_toolBar->SetButtonState(index, (m_toolBar->GetButtonState(index) & ~remove) | add);
}

void CToolBarCmdUI::ApplyEnable(BOOL on) {
    // A button that is disabled while held down is let go.
    if (on)
        ChangeState(0, TBSTATE_ENABLED);
    else
        ChangeState(TBSTATE_ENABLED | TBSTATE_PRESSED, 0);
}

void CToolBarCmdUI::ApplyCheck(int check) {
    // Any check other than 0 and 1, such as 2, becomes the indeterminate mark; both marks are
    // cleared first, so they never stand together.
    const UINT mark = check == 0 ? 0 : (check == 1 ? TBSTATE_CHECKED : TBSTATE_INDETERMINATE);
    ChangeState(TBSTATE_CHECKED | TBSTATE_INDETERMINATE, mark);
}

void CToolBarCmdUI::ApplyRadio(BOOL on) {
    ApplyCheck(on ? 1 : 0);
}
