#include "apps/orvantis/screen/MenuBarPicker.h"

#include "platform/frames/CMenu.h"
#include "platform/frames/MenuApi.h"
#include "platform/frames/MenuFlags.h"
#include "platform/frames/MenuInput.h"

int MenuBarPicker::PopupPosition(const std::string& popupCaption) const {
    const CMenu* bar = CMenu::FromHandle(::GetMenu(m_frame));
    if (bar == nullptr)
        return -1;
    for (int position = 0; position < bar->GetMenuItemCount(); ++position) {
        CString text;
        bar->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        if (text.GetStdString() == popupCaption && bar->GetSubMenu(position) != nullptr)
            return position;
    }
    return -1;
}

std::optional<MenuBarPicker::Item> MenuBarPicker::Find(const std::string& popupCaption,
                                                       const std::string& itemCaption) const {
    const int position = PopupPosition(popupCaption);
    if (position < 0)
        return std::nullopt;
    const CMenu* popup = CMenu::FromHandle(MenuInput::OpenMenuBarPopup(m_frame, position));
    if (popup == nullptr)
        return std::nullopt;
    for (int index = 0; index < popup->GetMenuItemCount(); ++index) {
        CString text;
        popup->GetMenuString(static_cast<UINT>(index), text, MF_BYPOSITION);
        if (text.GetStdString() != itemCaption)
            continue;
        const UINT state = popup->GetMenuState(static_cast<UINT>(index), MF_BYPOSITION);
        return Item{popup->GetMenuItemID(index), text.GetStdString(), (state & MF_GRAYED) == 0,
                    (state & MF_CHECKED) != 0};
    }
    return std::nullopt;
}

std::optional<MenuBarPicker::Item> MenuBarPicker::FindEither(const std::string& popupCaption,
                                                             const std::string& caption,
                                                             const std::string& otherCaption) const {
    if (std::optional<Item> found = Find(popupCaption, caption))
        return found;
    return Find(popupCaption, otherCaption);
}

bool MenuBarPicker::Choose(const std::string& popupCaption, const std::string& itemCaption) const {
    const std::optional<Item> item = Find(popupCaption, itemCaption);
    return item && item->enabled && MenuInput::ChooseMenuItem(m_frame, item->id);
}
