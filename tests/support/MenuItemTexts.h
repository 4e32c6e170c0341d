#pragma once
// A menu's items as a person reads them: "<command id> <text>", "0 " for a separator and
// "popup <text>" for a submenu.

#include "platform/frames/CMenu.h"

#include <string>
#include <vector>

inline std::vector<std::string> MenuItemTexts(const CMenu& menu) {
    std::vector<std::string> items;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        const CMenu* popup = menu.GetSubMenu(position);
        items.push_back(
            (popup != nullptr ? std::string("popup") : std::to_string(menu.GetMenuItemID(position))) + " " +
            text.GetStdString());
    }
    return items;
}
