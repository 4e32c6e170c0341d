/*
 * Keeps lists of images as rectangles into shared bitmaps and hands out numeric handles for them.
 * Create enters the list in a process-wide map under a fresh handle, Add cuts a picture strip into
 * images, and Draw passes one image's rectangle to the device context. FromHandle goes back from
 * handle to object, which is how CListCtrl recovers a list from a message's answer.
 * DeleteImageList removes the map entry, so a list must be created before Add accepts anything.
 */
#include "platform/controls/CImageList.h"

#include "platform/controls/ControlMessages.h"
#include "platform/resources/ResourceChain.h"

#include <map>
#include <utility>

namespace {

// The map holds plain pointers and owns no list. Values start above zero, so no handle equals
// nullptr.
struct ImageListHandles {
    std::map<std::uintptr_t, CImageList*> lists;
    std::uintptr_t nextValue = 0x1000;
};

ImageListHandles& ImageListsByHandle() {
    static ImageListHandles handles;
    return handles;
}

std::uintptr_t ValueOf(HIMAGELIST handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

} // namespace

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (m_hImageList != nullptr || cx <= 0 || cy <= 0)
        return FALSE;
    m_size = CSize(cx, cy);
    m_flags = flags;
    m_images.reserve(static_cast<std::size_t>(std::max(0, initial) + std::max(0, grow)));
    ImageListHandles& handles = ImageListsByHandle();
    const std::uintptr_t value = handles.nextValue;
    // Values only go up: the first list gets 0x1000, the next 0x1004. A handle kept after its list
    // is deleted therefore finds nothing instead of a newer list.
    handles.nextValue += 4;
    handles.lists.emplace(value, this);
    m_hImageList = reinterpret_cast<HIMAGELIST>(value);
    return TRUE;
}

BOOL CImageList::Create(const ResourceId& bitmapId, int cx, int grow, COLORREF mask) {
    const std::shared_ptr<const Bitmap> picture = ResourceChain::LoadBitmap(bitmapId);
    // The picture's height becomes the image height: a 64 x 16 bitmap with cx 16 yields four 16 x
    // 16 images.
    if (picture == nullptr || !Create(cx, picture->Height(), ILC_COLOR24 | ILC_MASK, 0, grow))
        return FALSE;
    Add(picture, mask);
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (m_hImageList == nullptr)
        return FALSE;
    // The handle is cleared as it is read, so a second call, such as the destructor's, returns
    // early.
    ImageListsByHandle().lists.erase(ValueOf(std::exchange(m_hImageList, nullptr)));
    m_images.clear();
    m_size = CSize();
    m_flags = 0;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    return bitmap != nullptr ? Add(bitmap->GetPicture(), mask) : -1;
}

int CImageList::Add(std::shared_ptr<const Bitmap> picture, COLORREF mask) {
    if (m_hImageList == nullptr || picture == nullptr || picture->Width() < m_size.cx)
        return -1;
    const int first = GetImageCount();
    const std::optional<COLORREF> transparent =
        (m_flags & ILC_MASK) != 0 ? std::optional<COLORREF>(mask) : std::nullopt;
    // A remainder narrower than one image is left out: width 50 with cx 16 cuts at 0, 16 and 32.
    // Create's check that cx is positive is what lets this loop end.
    for (int left = 0; left + m_size.cx <= picture->Width(); left += m_size.cx)
        m_images.push_back(Image{picture, CRect(left, 0, left + m_size.cx, m_size.cy), transparent});
    return first;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount())
        return FALSE;
    // Later images move down by one, so indexes kept by callers shift.
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT /*style*/) const {
    if (dc == nullptr || index < 0 || index >= GetImageCount())
        return FALSE;
    const Image& image = m_images[static_cast<std::size_t>(index)];
    dc->DrawPicture(image.picture, image.source, CRect(CPoint(point), m_size), image.transparent);
    return TRUE;
}

CImageList* CImageList::FromHandle(HIMAGELIST handle) {
    const ImageListHandles& handles = ImageListsByHandle();
    const auto found = handles.lists.find(ValueOf(handle));
    return found != handles.lists.end() ? found->second : nullptr;
}
