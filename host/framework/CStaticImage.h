#pragma once
// A picture control: it fills itself with its background colour and draws its bitmap over it, the
// bitmap's magenta pixels left undrawn, and offers its caption as its tooltip. With a cursor it shows
// that cursor while the mouse is over it.

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

#include <memory>

class Bitmap;

class CStaticImage : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr COLORREF kTransparentColour = RGB(255, 0, 255);

    CStaticImage() = default;

    using CWnd::Create;
    BOOL Create(CWnd* parent, const RECT& rect, UINT id, DWORD style);
    // `instance`: the resource module to take the bitmap and cursor from (a ResourceModule of the
    // chain), or null for the whole chain. `cursorId` 0: no cursor of its own. `centred`: the picture
    // is centred in the control (else at its top left). `showToolTip`: the caption is offered as the
    // tooltip (else the tooltip is empty). FALSE when the bitmap is not found; the caption and
    // colour are kept all the same.
    BOOL Initialise(HINSTANCE instance, UINT bitmapId, UINT cursorId, COLORREF backgroundColour, LPCTSTR text,
                    BOOL centred, BOOL showToolTip);

    const CString& GetCaption() const { return m_strCaption; }
    CString GetToolTipText() const { return m_bShowToolTip ? m_strCaption : CString(); }
    std::shared_ptr<const Bitmap> GetPicture() const { return m_picture; }
    COLORREF GetBackgroundColour() const { return m_background; }
    HCURSOR GetCursorHandle() const { return m_cursor; }

protected:
    void OnPaint();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

private:
    std::shared_ptr<const Bitmap> m_picture;
    HCURSOR m_cursor = nullptr;
    COLORREF m_background = RGB(255, 255, 255);
    CString m_strCaption;
    BOOL m_bCentred = TRUE;
    BOOL m_bShowToolTip = TRUE;
};
