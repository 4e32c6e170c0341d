#pragma once
// An owner-drawn button that shows a picture for each of its states: up, down (pressed), focused and
// disabled. AutoLoad takes the pictures named by the button's caption with the suffixes "U", "D",
// "F" and "X" from the resource chain and sizes the button to them. A state without its own picture
// shows the up picture; without an up picture the button draws nothing.

#include "platform/controls/CBitmap.h"
#include "platform/controls/CButton.h"

class CBitmapButton : public CButton {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // FALSE when the up picture is not found; the others are optional (null or not found).
    BOOL LoadBitmaps(LPCTSTR up, LPCTSTR down = nullptr, LPCTSTR focus = nullptr, LPCTSTR disabled = nullptr);
    // Takes the control `id` of `parent` and its pictures by caption; FALSE when either is missing.
    BOOL AutoLoad(UINT id, CWnd* parent);
    // The button's size becomes the up picture's.
    void SizeToContent();

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

private:
    static void LoadOptional(CBitmap& bitmap, LPCTSTR name);
    const CBitmap& PictureFor(UINT state) const;

    CBitmap m_up;
    CBitmap m_down;
    CBitmap m_focus;
    CBitmap m_disabled;
};
