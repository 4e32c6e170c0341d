#pragma once
// The wrapper of a one-line edit control. The behaviour is the "Edit" class's.

#include "platform/window/CWnd.h"

class CEdit : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // end -1: to the end of the text; start -1: no selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    // 0: no limit.
    void LimitText(int maxCharacters = 0);
    void SetLimitText(UINT maxCharacters) { LimitText(static_cast<int>(maxCharacters)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};
