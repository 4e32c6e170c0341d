/*
 * Searches a menu tree depth first, in item order, for a command id.
 */
#include "platform/resources/MenuTemplate.h"

namespace {

const MenuTemplate::Item* FindIn(const std::vector<MenuTemplate::Item>& items, UINT commandId) {
    for (const auto& item : items) {
        // A popup's own id is not compared, only its children; separators are skipped, so id 0
        // cannot match one.
        if (item.popup) {
            if (const auto* found = FindIn(item.children, commandId))
                return found;
        } else if (!item.separator && item.id == commandId) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

const MenuTemplate::Item* MenuTemplate::FindItem(UINT commandId) const {
    return FindIn(items, commandId);
}
