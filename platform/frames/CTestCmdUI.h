#pragma once
// A command element that only remembers whether the update rules leave the command enabled: asked
// before a command is carried out, so a disabled command is not executed.

#include "platform/frames/CCmdUI.h"

class CTestCmdUI : public CCmdUI {
public:
    explicit CTestCmdUI(UINT id) { m_nID = id; }

    BOOL m_bEnabled = TRUE;

    // FALSE when the command's update rule in the target's route disables it.
    static BOOL IsCommandEnabled(CCmdTarget* target, UINT id);

protected:
    void ApplyEnable(BOOL on) override { m_bEnabled = on; }
    void ApplyCheck(int) override {}
    void ApplyRadio(BOOL) override {}
    void ApplyText(LPCTSTR) override {}
};
