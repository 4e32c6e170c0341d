#pragma once
// The wrapper of a list box. Indexes are 0-based; LB_ERR (-1) answers a failure. The behaviour is
// the "ListBox" class's.

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class CListBox : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    // Answers the number of items left.
    int DeleteString(UINT index);
    void ResetContent();

    // Single selection: the selected item; -1 clears the selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple selection: one item's state, or every item's for index -1.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    // Fills at most `maxItems` indexes in ascending order; answers how many.
    int GetSelItems(int maxItems, int* items) const;

    int GetTopIndex() const;
    int SetTopIndex(int index);

    // Case-insensitive prefix (FindString, SelectString) or whole-text (FindStringExact) search from
    // the item after `start`, wrapping; -1 searches the whole list.
    int FindString(int start, LPCTSTR text) const;
    int FindStringExact(int start, LPCTSTR text) const;
    int SelectString(int start, LPCTSTR text);

    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;

    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
};
