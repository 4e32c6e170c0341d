/*
 * Keeps the items in one vector, so an item's index is its position and shifts when an item before
 * it comes or goes. Both searches run through FindFrom and differ only in the comparison they hand
 * it.
 */
#include "platform/controls/StringItemList.h"

#include "platform/base/AsciiText.h"

#include <algorithm>

int StringItemList::Add(std::string text, bool sorted) {
    auto place = m_items.end();
    // The binary search counts on the items already standing in this order.
    if (sorted)
        place = std::upper_bound(m_items.begin(), m_items.end(), text,
                                 [](const std::string& value, const Item& item) {
                                     return AsciiText::LessNoCase(value, item.text);
                                 });
    const auto inserted = m_items.insert(place, Item{std::move(text), 0});
    return static_cast<int>(inserted - m_items.begin());
}

int StringItemList::Insert(int index, std::string text) {
    if (index > Count())
        return -1;
    const int at = index < 0 ? Count() : index;
    m_items.insert(m_items.begin() + at, Item{std::move(text), 0});
    return at;
}

void StringItemList::Remove(int index) {
    // The index must be valid; OnDeleteString checks it first.
    m_items.erase(m_items.begin() + index);
}

int StringItemList::FindPrefix(int start, std::string_view prefix) const {
    return FindFrom(start,
                    [prefix](const std::string& text) { return AsciiText::StartsWithNoCase(text, prefix); });
}

int StringItemList::FindExact(int start, std::string_view text) const {
    return FindFrom(start, [text](const std::string& item) { return AsciiText::EqualNoCase(item, text); });
}

template <class Matches> int StringItemList::FindFrom(int start, Matches matches) const {
    const int count = Count();
    // Starting one past `start` makes it the last item tried: with 5 items and start 4 the order
    // is 0, 1, 2, 3, 4. An empty list skips the loop, so nothing is divided by zero.
    const int first = IsValid(start) ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(At(index).text))
            return index;
    }
    return -1;
}
