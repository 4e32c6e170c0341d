/*
 * Answers questions about the recorded items by scanning them from first to last, so results keep
 * drawing order.
 */
#include "platform/gdi/DisplayList.h"

// The pointers aim into m_items, so a later Add or Clear can leave them dangling; use them before
// the list changes.
std::vector<const DisplayItem*> DisplayList::OfKind(DisplayItemKind kind) const {
    std::vector<const DisplayItem*> found;
    for (const DisplayItem& item : m_items) {
        if (item.kind == kind)
            found.push_back(&item);
    }
    return found;
}

const DisplayItem* DisplayList::FindText(std::string_view text) const {
    for (const DisplayItem& item : m_items) {
        if (item.kind == DisplayItemKind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

std::vector<std::string> DisplayList::Texts() const {
    std::vector<std::string> texts;
    for (const DisplayItem& item : m_items) {
        if (item.kind == DisplayItemKind::Text)
            texts.push_back(item.text);
    }
    return texts;
}
