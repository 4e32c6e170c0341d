#pragma once
// The behaviour of the "Static" window class: text with SS_LEFT/CENTER/RIGHT alignment in the
// colours the parent answers to WM_CTLCOLORSTATIC, bitmap pictures (SS_BITMAP, loaded from the
// resource chain by the window text or given by STM_SETIMAGE), frames and rectangles, SS_SUNKEN,
// and STN_CLICKED for SS_NOTIFY statics. Other statics let clicks fall through to what lies behind.

#include "platform/controls/CStatic.h"
#include "platform/controls/StandardControl.h"
#include "platform/resources/Bitmap.h"

#include <memory>

class StaticControl : public StandardControl<CStatic> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    DWORD StaticType() const { return GetStyle() & SS_TYPEMASK; }
    // The picture of a bitmap static, or nullptr.
    const std::shared_ptr<const Bitmap>& Picture() const { return m_picture; }
    // The DrawText format of the static's text.
    UINT TextFormat() const;

private:
    int OnCreate(LPCREATESTRUCT create);
    LRESULT OnNcHitTest(CPoint point);
    UINT OnGetDlgCode();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnEnable(BOOL enabled);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImage(WPARAM type, LPARAM handle);
    LRESULT OnGetImage(WPARAM type, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();

    void SetPicture(HBITMAP handle, std::shared_ptr<const Bitmap> picture);
    void PaintPicture(CDC& dc, const CRect& client) const;
    void PaintText(CDC& dc, const CRect& client) const;
    void PaintShape(CDC& dc, const CRect& client) const;

    HBITMAP m_bitmapHandle = nullptr;
    std::shared_ptr<const Bitmap> m_picture;
};
