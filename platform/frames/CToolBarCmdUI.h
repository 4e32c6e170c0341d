#pragma once
// The command element of one toolbar button (m_pOther the toolbar, m_nIndex the button).

#include "platform/frames/CCmdUI.h"

class CToolBar;

class CToolBarCmdUI : public CCmdUI {
public:
    CToolBarCmdUI(CToolBar* toolBar, UINT index);

protected:
    void ApplyEnable(BOOL on) override;
    void ApplyCheck(int check) override;
    void ApplyRadio(BOOL on) override;
    // Buttons show no text.
    void ApplyText(LPCTSTR) override {}

private:
    void ChangeState(UINT remove, UINT add);

    CToolBar* m_toolBar;
};
