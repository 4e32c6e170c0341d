#pragma once
// The wrapper of a tab control: tabs with texts and data, the current tab, and the display area of
// the pages (AdjustRect). The behaviour is the "SysTabControl32" class's.

#include "platform/controls/ControlStructures.h"
#include "platform/window/CWnd.h"

class CImageList;

class CTabCtrl : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Each answers the index the tab went to, or -1.
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEM* item);
    LONG InsertItem(UINT mask, int index, LPCTSTR text, int image, LPARAM data);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);

    int GetCurSel() const;
    // Answers the previous tab; sends no notification.
    int SetCurSel(int index);
    int GetCurFocus() const;
    void SetCurFocus(int index);

    BOOL GetItemRect(int index, LPRECT rect) const;
    int HitTest(TCHITTESTINFO* info) const;
    // larger FALSE: the window rectangle to the pages' display area; TRUE: the other way round.
    void AdjustRect(BOOL larger, LPRECT rect);
    CImageList* SetImageList(CImageList* images);
    CImageList* GetImageList() const;
};
