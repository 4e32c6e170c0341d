#pragma once
// The wrapper of a static control: text, a bitmap picture. The behaviour is the "Static" class's.

#include "platform/window/CWnd.h"

class CStatic : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    // STM_SETIMAGE with IMAGE_BITMAP; answers the previous bitmap.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
