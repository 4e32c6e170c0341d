#pragma once
// The wrapper of a button: check state, push state, style, picture. An owner-drawn button's
// WM_DRAWITEM, offered back to it by its parent, comes to DrawItem. The behaviour is the "Button"
// class's.

#include "platform/window/CWnd.h"

class CButton : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    using CWnd::Create;
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;

    // Paints an owner-drawn button; the default paints nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

private:
    LRESULT OnReflectedDrawItem(WPARAM, LPARAM drawItem);
};
