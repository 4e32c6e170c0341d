#pragma once
// The command element of one item of a popup menu (m_pMenu, position m_nIndex).

#include "platform/frames/CCmdUI.h"

class CMenuCmdUI : public CCmdUI {
public:
    CMenuCmdUI(CMenu* popup, UINT position, UINT itemCount);

    // Runs the update rules of every command item of the popup through the target's route.
    static void UpdatePopup(CMenu* popup, CCmdTarget* target, BOOL disableIfNoHandler);
    // The same for the menu and every popup under it.
    static void UpdateMenuTree(CMenu* menu, CCmdTarget* target, BOOL disableIfNoHandler);

protected:
    void ApplyEnable(BOOL on) override;
    void ApplyCheck(int check) override;
    void ApplyRadio(BOOL on) override;
    void ApplyText(LPCTSTR text) override;
};
