#pragma once
// A list of equally sized images cut from bitmaps, with a transparent colour when made with ILC_MASK.
// Drawing an image records a picture item into the device context's display list.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/CSize.h"
#include "platform/controls/CBitmap.h"
#include "platform/gdi/CDC.h"

#include <memory>
#include <optional>
#include <vector>

struct HIMAGELIST__;
using HIMAGELIST = HIMAGELIST__*;

class CImageList {
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of cx x cy images; `initial` and `grow` only reserve room. FALSE when the list
    // exists already or a size is not positive.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A masked list of the images of width cx cut from a bitmap resource, `mask` transparent.
    BOOL Create(const ResourceId& bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();

    // Cuts the picture into images of the list's width, left to right; answers the index of the
    // first one added, or -1 when nothing fits. `mask` is the transparent colour of a masked list.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(std::shared_ptr<const Bitmap> picture, COLORREF mask);
    // -1 removes every image.
    BOOL Remove(int index);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return m_size; }

    // Records image `index` at `point`, a masked list's transparent colour undrawn whatever the
    // style. FALSE for no such image.
    BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    // The live list of a handle, or nullptr.
    static CImageList* FromHandle(HIMAGELIST handle);

    HIMAGELIST m_hImageList = nullptr;

private:
    struct Image {
        std::shared_ptr<const Bitmap> picture;
        CRect source;
        std::optional<COLORREF> transparent;
    };

    CSize m_size;
    UINT m_flags = 0;
    std::vector<Image> m_images;
};
