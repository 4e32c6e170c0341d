#pragma once
// The wrapper of a combo box. Indexes are 0-based; CB_ERR (-1) answers a failure. The behaviour is
// the "ComboBox" class's.

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class CComboBox : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection.
    int SetCurSel(int index);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    // Answers the number of items left.
    int DeleteString(UINT index);
    void ResetContent();

    // Case-insensitive prefix (FindString, SelectString) or whole-text (FindStringExact) search from
    // the item after `start`, wrapping; -1 searches the whole list.
    int FindString(int start, LPCTSTR text) const;
    int FindStringExact(int start, LPCTSTR text) const;
    int SelectString(int start, LPCTSTR text);

    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;

    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);

    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    BOOL LimitText(int maxCharacters);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
};
