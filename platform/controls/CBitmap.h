#pragma once
// A bitmap handle: a picture (platform/resources Bitmap) named by an HBITMAP, so statics and buttons
// can take it through STM_SETIMAGE and BM_SETIMAGE. Loaded from the resource chain by id or name.

#include "platform/gdi/GdiTypes.h"
#include "platform/resources/Bitmap.h"
#include "platform/resources/ResourceId.h"

#include <memory>

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 24;
    LPVOID bmBits = nullptr;
};

class CBitmap {
public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // FALSE when the resource is not found or the object already holds a bitmap.
    BOOL LoadBitmap(const ResourceId& id);
    BOOL LoadBitmap(UINT id) { return LoadBitmap(ResourceId(id)); }
    BOOL LoadBitmap(LPCTSTR name) { return LoadBitmap(ResourceId(name)); }
    BOOL CreateFromPicture(std::shared_ptr<const Bitmap> picture);
    BOOL DeleteObject();

    HBITMAP GetSafeHandle() const { return m_hObject; }
    operator HBITMAP() const { return m_hObject; }
    // 0 when the object holds no bitmap.
    int GetBitmap(BITMAP* info) const;
    std::shared_ptr<const Bitmap> GetPicture() const { return PictureOf(m_hObject); }

    BOOL Attach(HBITMAP handle);
    HBITMAP Detach();

    // The picture a live handle names, or nullptr.
    static std::shared_ptr<const Bitmap> PictureOf(HBITMAP handle);

    HBITMAP m_hObject = nullptr;
};
