#pragma once
// What the list box and the combo box share: their items, and the messages that add, remove, read
// and search them, answered alike by both with the box's own codes (kError, kOkay) and sorted by
// its own style (kSortStyle). Each box keeps its selection in step with the items through
// ItemInserted, ItemRemoved and ItemsReset, which run before the items' change is told.

#include "platform/controls/ControlAspect.h"
#include "platform/controls/StandardControl.h"
#include "platform/controls/StringItemList.h"

#include <string>

template <class Wrapper, LRESULT kError, LRESULT kOkay, DWORD kSortStyle>
class StringListControl : public StandardControl<Wrapper> {
public:
    const StringItemList& Items() const { return m_items; }

protected:
    LRESULT OnAddString(WPARAM, LPARAM text) {
        const int index = m_items.Add(this->TextOf(text), this->HasStyle(kSortStyle));
        ItemAdded(index);
        return index;
    }

    LRESULT OnInsertString(WPARAM index, LPARAM text) {
        const int inserted = m_items.Insert(this->IndexOf(index), this->TextOf(text));
        if (inserted < 0)
            return kError;
        ItemAdded(inserted);
        return inserted;
    }

    LRESULT OnDeleteString(WPARAM index, LPARAM) {
        const int removed = this->IndexOf(index);
        if (!m_items.IsValid(removed))
            return kError;
        m_items.Remove(removed);
        ItemRemoved(removed);
        ItemsChanged();
        return m_items.Count();
    }

    LRESULT OnResetContent(WPARAM, LPARAM) {
        m_items.Clear();
        ItemsReset();
        ItemsChanged();
        return kOkay;
    }

    LRESULT OnGetCount(WPARAM, LPARAM) { return m_items.Count(); }

    LRESULT OnGetItemText(WPARAM index, LPARAM buffer) {
        const int item = this->IndexOf(index);
        if (!m_items.IsValid(item))
            return kError;
        // Like the classic call, the buffer must hold the text's length and a terminator.
        const std::string& text = m_items.At(item).text;
        return this->CopyText(text, reinterpret_cast<LPTSTR>(buffer), text.size() + 1);
    }

    LRESULT OnGetItemTextLength(WPARAM index, LPARAM) {
        const int item = this->IndexOf(index);
        return m_items.IsValid(item) ? static_cast<LRESULT>(m_items.At(item).text.size()) : kError;
    }

    LRESULT OnFindString(WPARAM start, LPARAM text) {
        return m_items.FindPrefix(this->IndexOf(start), this->TextOf(text));
    }

    LRESULT OnFindStringExact(WPARAM start, LPARAM text) {
        return m_items.FindExact(this->IndexOf(start), this->TextOf(text));
    }

    LRESULT OnGetItemData(WPARAM index, LPARAM) {
        const int item = this->IndexOf(index);
        return m_items.IsValid(item) ? m_items.At(item).data : kError;
    }

    LRESULT OnSetItemData(WPARAM index, LPARAM data) {
        const int item = this->IndexOf(index);
        if (!m_items.IsValid(item))
            return kError;
        m_items.SetData(item, data);
        return kOkay;
    }

    // The box's own state after an item came at `index`, after the one at `index` went, after all
    // of them went.
    virtual void ItemInserted(int index) = 0;
    virtual void ItemRemoved(int index) = 0;
    virtual void ItemsReset() = 0;

    StringItemList m_items;

private:
    void ItemAdded(int index) {
        ItemInserted(index);
        ItemsChanged();
    }
    void ItemsChanged() const { this->NotifyObservers(ControlAspect::Items); }
};
