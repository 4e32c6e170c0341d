/*
 * Names shared pictures by number through one table in the process. A CBitmap is responsible for
 * the entry its handle names: DeleteObject and the destructor remove it, Detach lets go of it and
 * Attach takes over a handle found in the table. PictureOf serves code that has just the handle,
 * such as ButtonControl.
 */
#include "platform/controls/CBitmap.h"

#include "platform/resources/ResourceChain.h"

#include <map>
#include <utility>

namespace {

// Values count upward, 0x1000, 0x1004 and so on, and a deleted one is not handed out again, so a
// stale handle finds no picture.
struct BitmapHandles {
    std::map<std::uintptr_t, std::shared_ptr<const Bitmap>> pictures;
    std::uintptr_t nextValue = 0x1000;
};

BitmapHandles& BitmapsByHandle() {
    static BitmapHandles handles;
    return handles;
}

} // namespace

CBitmap::~CBitmap() {
    DeleteObject();
}

BOOL CBitmap::LoadBitmap(const ResourceId& id) {
    return CreateFromPicture(ResourceChain::LoadBitmap(id));
}

BOOL CBitmap::CreateFromPicture(std::shared_ptr<const Bitmap> picture) {
    if (m_hObject != nullptr || picture == nullptr)
        return FALSE;
    BitmapHandles& handles = BitmapsByHandle();
    const std::uintptr_t value = handles.nextValue;
    handles.nextValue += 4;
    handles.pictures.emplace(value, std::move(picture));
    m_hObject = GdiHandleFromValue<HBITMAP>(value);
    return TRUE;
}

BOOL CBitmap::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    BitmapsByHandle().pictures.erase(GdiValueOfHandle(std::exchange(m_hObject, nullptr)));
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    const std::shared_ptr<const Bitmap> picture = GetPicture();
    if (picture == nullptr || info == nullptr)
        return 0;
    *info = BITMAP{};
    info->bmWidth = picture->Width();
    info->bmHeight = picture->Height();
    // Three bytes a pixel, rounded up to a multiple of 4: width 5 gives (15 + 3) / 4 * 4 = 16.
    info->bmWidthBytes = (picture->Width() * 3 + 3) / 4 * 4;
    return static_cast<int>(sizeof(BITMAP));
}

BOOL CBitmap::Attach(HBITMAP handle) {
    if (m_hObject != nullptr || PictureOf(handle) == nullptr)
        return FALSE;
    m_hObject = handle;
    return TRUE;
}

HBITMAP CBitmap::Detach() {
    return std::exchange(m_hObject, nullptr);
}

std::shared_ptr<const Bitmap> CBitmap::PictureOf(HBITMAP handle) {
    const BitmapHandles& handles = BitmapsByHandle();
    const auto found = handles.pictures.find(GdiValueOfHandle(handle));
    return found != handles.pictures.end() ? found->second : nullptr;
}
