#pragma once
// A menu resource: a tree of items. Popups carry their children; separators carry nothing else.

#include "platform/base/Types.h"
#include "platform/resources/ResourceId.h"

#include <string>
#include <vector>

struct MenuTemplate {
    struct Item {
        std::string text;
        UINT id = 0;
        bool separator = false;
        bool popup = false;
        bool grayed = false;
        bool checked = false;
        bool inactive = false;
        bool menuBreak = false;
        bool help = false;
        std::vector<Item> children;

        bool operator==(const Item&) const = default;
    };

    ResourceId id;
    bool extended = false; // written as MENUEX
    std::vector<Item> items;

    // The first item with that command id anywhere in the tree (popups excluded), or nullptr.
    const Item* FindItem(UINT commandId) const;
};
