/*
 * Loads a bitmap resource into a one-image list and paints it with one colour masked out.
 * SetPictureResource replaces the list and asks for a repaint; OnPaint then draws from the list,
 * so the bitmap itself is not kept.
 */
#include "status/CBitmapStatic.h"

#include "module/CorvanMirelModule.h"
#include "platform/controls/CBitmap.h"
#include "platform/controls/ControlMessages.h"
#include "platform/resources/ResourceModuleScope.h"
#include "platform/window/CPaintDC.h"

#include <optional>

namespace {

// Loads with the module's own resources searched first, then the rest of the chain.
BOOL LoadModuleBitmap(CBitmap& bitmap, UINT resourceId) {
    // Lives until the function returns, so the module's resources stay first in line during
    // LoadBitmap.
    std::optional<ResourceModuleScope> ownResources;
    if (auto resources = CorvanMirelModule::Resources())
        ownResources.emplace(std::move(resources));
    return bitmap.LoadBitmap(resourceId);
}

} // namespace

const CRuntimeClass CBitmapStatic::runtimeClass = RuntimeClassFor<CBitmapStatic, CStatic>("CBitmapStatic");

const MessageTable& CBitmapStatic::GetThisMessageMap() {
    static const MessageTable table{&CStatic::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&CBitmapStatic::OnPaint),
                                    }};
    return table;
}

BOOL CBitmapStatic::SetPictureResource(UINT resourceId) {
    CBitmap bitmap;
    BITMAP size;
    if (!LoadModuleBitmap(bitmap, resourceId) || bitmap.GetBitmap(&size) == 0)
        return FALSE;
    // The old list goes only after the new bitmap has loaded and been measured, so a failed load
    // keeps the previous picture.
    m_images.DeleteImageList();
    if (!m_images.Create(size.bmWidth, size.bmHeight, ILC_COLOR24 | ILC_MASK, 1, 1))
        return FALSE;
    m_images.Add(&bitmap, transparentColour);
    bitmap.DeleteObject();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

void CBitmapStatic::OnPaint() {
    // Constructed even without a picture: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (HasPicture())
        m_images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
}
