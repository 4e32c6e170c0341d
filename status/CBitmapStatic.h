#pragma once
// A static control that shows one picture from the module's bitmaps, magenta transparent, at its
// top-left corner. Attach it to its dialog item (SubclassDlgItem) before SetPictureResource.

#include "platform/controls/CImageList.h"
#include "platform/controls/CStatic.h"

class CBitmapStatic : public CStatic {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr COLORREF transparentColour = RGB(255, 0, 255);

    // Loads bitmap `resourceId` with the module's own resources first in line and makes it the
    // picture. FALSE (and the picture left as it was) when the bitmap does not load.
    BOOL SetPictureResource(UINT resourceId);
    // TRUE once a picture was loaded.
    BOOL HasPicture() const { return m_images.GetSafeHandle() != nullptr; }
    const CImageList& GetImageList() const { return m_images; }

protected:
    void OnPaint();

private:
    CImageList m_images;
};
