/*
 * Connects command update rules to menu items. The static functions walk a popup or a whole tree,
 * build a short-lived element for each command item and let DoUpdate route it to the target; the
 * rules' answers come back through the Apply functions, which change the item by position.
 */
#include "platform/frames/CMenuCmdUI.h"

#include "platform/frames/CMenu.h"

CMenuCmdUI::CMenuCmdUI(CMenu* popup, UINT position, UINT itemCount) {
    m_pMenu = popup;
    m_nIndex = position;
    m_nIndexMax = itemCount;
    m_nID = popup->GetMenuItemID(static_cast<int>(position));
}

void CMenuCmdUI::UpdatePopup(CMenu* popup, CCmdTarget* target, BOOL disableIfNoHandler) {
    if (popup == nullptr)
        return;
    // A rule may add or remove items, so the count is read again after each one.
    for (int position = 0; position < popup->GetMenuItemCount(); ++position) {
        const UINT id = popup->GetMenuItemID(position);
        if (id == 0 || id == kNoMenuItem)
            continue; // separators and popups
        CMenuCmdUI element(popup, static_cast<UINT>(position), static_cast<UINT>(popup->GetMenuItemCount()));
        element.DoUpdate(target, disableIfNoHandler);
    }
}

void CMenuCmdUI::UpdateMenuTree(CMenu* menu, CCmdTarget* target, BOOL disableIfNoHandler) {
    UpdatePopup(menu, target, disableIfNoHandler);
    // Command items and separators have no submenu, so the recursive call gets nullptr and does
    // nothing; that also ends the recursion.
    for (int position = 0; menu != nullptr && position < menu->GetMenuItemCount(); ++position)
        UpdateMenuTree(menu->GetSubMenu(position), target, disableIfNoHandler);
}

void CMenuCmdUI::ApplyEnable(BOOL on) {
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

void CMenuCmdUI::ApplyCheck(int check) {
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CMenuCmdUI::ApplyRadio(BOOL on) {
    // The range holds just this item, so marking it leaves the marks of its neighbours for their
    // own rules to clear.
    if (on)
        m_pMenu->CheckMenuRadioItem(m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
    else
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
}

void CMenuCmdUI::ApplyText(LPCTSTR text) {
    m_pMenu->SetMenuItemText(m_nIndex, text, MF_BYPOSITION);
}
