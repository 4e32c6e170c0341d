#pragma once
// What a window last painted, in order: tests read it back, the presentation replays it.

#include "platform/gdi/DisplayItem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class DisplayList {
public:
    void Add(DisplayItem item) { m_items.push_back(std::move(item)); }
    void Clear() { m_items.clear(); }

    const std::vector<DisplayItem>& Items() const { return m_items; }
    std::size_t Size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    const DisplayItem& operator[](std::size_t index) const { return m_items[index]; }

    std::vector<const DisplayItem*> OfKind(DisplayItemKind kind) const;
    // The first text item with exactly that text, or nullptr.
    const DisplayItem* FindText(std::string_view text) const;
    // The texts of all text items, in drawing order.
    std::vector<std::string> Texts() const;

private:
    std::vector<DisplayItem> m_items;
};
