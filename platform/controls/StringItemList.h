#pragma once
// The items of a combo box or list box: texts with one data value each, kept in insertion order or,
// for sorted boxes, in case-insensitive order. Searches match without regard to case.

#include "platform/base/Types.h"

#include <string>
#include <string_view>
#include <vector>

class StringItemList {
public:
    struct Item {
        std::string text;
        LPARAM data = 0;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    const Item& At(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    void SetData(int index, LPARAM data) { m_items[static_cast<std::size_t>(index)].data = data; }

    // At the end, or at its sorted place (after equal texts) when `sorted`; answers the index.
    int Add(std::string text, bool sorted);
    // At `index` (-1: the end); -1 when the index is past the end.
    int Insert(int index, std::string text);
    void Remove(int index);
    void Clear() { m_items.clear(); }

    // The first item after `start` (the whole list for -1 or an index past the end), wrapping round
    // to `start` itself, whose text begins with `prefix` (FindPrefix) or equals `text` (FindExact);
    // -1 when none does.
    int FindPrefix(int start, std::string_view prefix) const;
    int FindExact(int start, std::string_view text) const;

private:
    template <class Matches> int FindFrom(int start, Matches matches) const;

    std::vector<Item> m_items;
};
