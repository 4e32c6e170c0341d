/*
 * Creates a static control and passes its picture in and out as STM_SETIMAGE and STM_GETIMAGE
 * messages, keeping no copy of its own.
 */
#include "platform/controls/CStatic.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"

const CRuntimeClass CStatic::runtimeClass = RuntimeClassFor<CStatic, CWnd>("CStatic");

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The window class has to be registered before a window can be made from it.
    ControlClasses::Register();
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}
