#pragma once
// Finds menu items by their captions in a frame's menu bar, as a person reads them: the popup is
// opened first, so its update rules have set the texts, checks and enabled states.

#include "platform/base/Types.h"

#include <optional>
#include <string>

class MenuBarPicker {
public:
    struct Item {
        UINT id = 0;
        std::string caption;
        bool enabled = false;
        bool checked = false;
    };

    explicit MenuBarPicker(HWND frame)
        : m_frame(frame) {}

    // The item with that caption (exactly, with its '&') in the popup of that caption; nothing when
    // either is not there.
    std::optional<Item> Find(const std::string& popupCaption, const std::string& itemCaption) const;
    // The item with one of the two captions (a command whose text follows the state).
    std::optional<Item> FindEither(const std::string& popupCaption, const std::string& caption,
                                   const std::string& otherCaption) const;
    bool HasPopup(const std::string& popupCaption) const { return PopupPosition(popupCaption) >= 0; }
    // Chooses the item as a person would; false when it is not there or not enabled.
    bool Choose(const std::string& popupCaption, const std::string& itemCaption) const;

private:
    int PopupPosition(const std::string& popupCaption) const;

    HWND m_frame;
};
