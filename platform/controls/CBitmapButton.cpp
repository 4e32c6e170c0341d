/*
 * Loads a picture for each button state by resource name and draws the one that fits the state in
 * DRAWITEMSTRUCT. AutoLoad derives the names from the window text, so the caption must be set
 * before it runs. DrawItem is reached through CButton's handler for the reflected WM_DRAWITEM.
 */
#include "platform/controls/CBitmapButton.h"

#include "platform/controls/ControlStructures.h"
#include "platform/gdi/CDC.h"

const CRuntimeClass CBitmapButton::runtimeClass = RuntimeClassFor<CBitmapButton, CButton>("CBitmapButton");

void CBitmapButton::LoadOptional(CBitmap& bitmap, LPCTSTR name) {
    // Emptied first, because LoadBitmap refuses an object that already holds a bitmap. A null name
    // leaves the slot empty.
    bitmap.DeleteObject();
    if (name != nullptr)
        bitmap.LoadBitmap(name);
}

BOOL CBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR down, LPCTSTR focus, LPCTSTR disabled) {
    LoadOptional(m_up, up);
    LoadOptional(m_down, down);
    LoadOptional(m_focus, focus);
    LoadOptional(m_disabled, disabled);
    return m_up.GetSafeHandle() != nullptr;
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
    // A button that already has its window skips the subclassing, and id and parent go unused.
    if (m_hWnd == nullptr && !SubclassDlgItem(id, parent))
        return FALSE;
    CString caption;
    GetWindowText(caption);
    const std::string name = caption.GetStdString();
    // The caption "OK" asks for "OKU", "OKD", "OKF" and "OKX".
    const std::string up = name + "U", down = name + "D", focus = name + "F", disabled = name + "X";
    if (!LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str()))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    BITMAP info;
    if (m_hWnd == nullptr || m_up.GetBitmap(&info) == 0)
        return;
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Disabled wins over pressed and pressed over focused, so a focused button shows its down picture
// while held.
const CBitmap& CBitmapButton::PictureFor(UINT state) const {
    const CBitmap* chosen = &m_up;
    if ((state & ODS_DISABLED) != 0)
        chosen = &m_disabled;
    else if ((state & ODS_SELECTED) != 0)
        chosen = &m_down;
    else if ((state & ODS_FOCUS) != 0)
        chosen = &m_focus;
    return chosen->GetSafeHandle() != nullptr ? *chosen : m_up;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
    const std::shared_ptr<const Bitmap> picture = PictureFor(drawItem->itemState).GetPicture();
    if (picture == nullptr)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    const CRect source(0, 0, picture->Width(), picture->Height());
    const CRect& item = drawItem->rcItem;
    // Drawn unscaled from the item's top left corner.
    dc->DrawPicture(picture, source,
                    CRect(item.left, item.top, item.left + source.Width(), item.top + source.Height()),
                    std::nullopt);
}
