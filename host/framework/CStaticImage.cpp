/*
 * Paints a bitmap on a solid background in a child window and sets an optional cursor. Initialise
 * stores the settings and looks up the resources once; OnPaint and OnSetCursor then work from the
 * stored members. It can be called before or after the window exists, and a later call replaces
 * the earlier settings.
 */
#include "host/framework/CStaticImage.h"

#include "platform/resources/Bitmap.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace {

// The module `instance` names, when it is one of the chain; lookups otherwise search the chain.
std::shared_ptr<const Bitmap> LoadPicture(HINSTANCE instance, UINT bitmapId) {
    const ResourceId id(bitmapId);
    if (instance != nullptr) {
        for (const auto& module : ResourceChain::SearchOrder()) {
            // The handle is compared as the address of the module object. A match ends the search
            // even when that module lacks the bitmap; a handle that matches no module falls
            // through to the whole chain.
            if (reinterpret_cast<HINSTANCE>(const_cast<ResourceModule*>(module.get())) == instance)
                return module->LoadBitmap(id);
        }
    }
    return ResourceChain::LoadBitmap(id);
}

} // namespace

const CRuntimeClass CStaticImage::runtimeClass = RuntimeClassFor<CStaticImage, CWnd>("CStaticImage");

const MessageTable& CStaticImage::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&CStaticImage::OnPaint),
                                        On<WM_SETCURSOR>(&CStaticImage::OnSetCursor),
                                    }};
    return table;
}

BOOL CStaticImage::Create(CWnd* parent, const RECT& rect, UINT id, DWORD style) {
    return CWnd::Create(nullptr, "", style | WS_CHILD, rect, parent, id);
}

BOOL CStaticImage::Initialise(HINSTANCE instance, UINT bitmapId, UINT cursorId, COLORREF backgroundColour,
                              LPCTSTR text, BOOL centred, BOOL showToolTip) {
    m_background = backgroundColour;
    m_strCaption = text == nullptr ? "" : text;
    m_bCentred = centred;
    m_bShowToolTip = showToolTip;
    m_cursor = cursorId != 0 ? LoadCursor(instance, cursorId) : nullptr;
    m_picture = LoadPicture(instance, bitmapId);
    if (m_hWnd != nullptr)
        Invalidate();
    return m_picture != nullptr;
}

void CStaticImage::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The fill comes first because the picture may cover only part of the control and leaves its
    // transparent pixels undrawn.
    dc.FillSolidRect(&client, m_background);
    if (m_picture == nullptr)
        return;
    // A picture larger than the control is cropped, not scaled: one 100 wide in a client 60 wide
    // draws its left 60 columns.
    const CSize size(std::min(m_picture->Width(), client.Width()),
                     std::min(m_picture->Height(), client.Height()));
    CPoint origin = client.TopLeft();
    // A picture 40 wide in a client 100 wide starts 30 in; a cropped one starts at 0.
    if (m_bCentred)
        origin += CSize((client.Width() - size.cx) / 2, (client.Height() - size.cy) / 2);
    dc.DrawPicture(m_picture, CRect(CPoint(0, 0), size), CRect(origin, size), kTransparentColour);
}

BOOL CStaticImage::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (m_cursor == nullptr)
        return CWnd::OnSetCursor(window, hitTest, message);
    ::SetCursor(m_cursor);
    // TRUE ends the cursor handling, so the cursor just set stays.
    return TRUE;
}
