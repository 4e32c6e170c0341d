#pragma once
// What the menu table keeps of one menu: its items in order. A popup item names its menu by handle.

#include "platform/base/Types.h"
#include "platform/frames/MenuFlags.h"
#include "platform/window/WindowTypes.h"

#include <string>
#include <vector>

struct MenuItemRecord {
    std::string text;
    UINT id = 0;
    // MF_ state and kind bits: MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_RADIOCHECK, MF_SEPARATOR,
    // MF_POPUP, MF_MENUBREAK, MF_HELP.
    UINT flags = 0;
    HMENU subMenu = nullptr;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
    bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    bool IsChecked() const { return (flags & MF_CHECKED) != 0; }
};

struct MenuRecord {
    HMENU handle = nullptr;
    bool popup = false;
    std::vector<MenuItemRecord> items;
};
