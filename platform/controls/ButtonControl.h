#pragma once
// The behaviour of the "Button" window class: push and default push buttons, check boxes (manual,
// automatic, three-state), radio buttons with automatic groups, group boxes and owner-drawn
// buttons. A click is a press and a release inside the button (mouse, space bar or BM_CLICK); an
// automatic radio button marks itself and unmarks the others of its group before BN_CLICKED.
// Owner-drawn buttons paint through WM_DRAWITEM to their parent.

#include "platform/controls/CButton.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/StandardControl.h"
#include "platform/resources/Bitmap.h"

#include <memory>

class ButtonControl : public StandardControl<CButton> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    DWORD ButtonType() const { return GetStyle() & BS_TYPEMASK; }
    bool IsCheckable() const;
    bool IsDefault() const { return ButtonType() == BS_DEFPUSHBUTTON; }
    UINT Check() const { return m_check; }
    bool IsPushed() const { return m_pushed; }
    bool HasFocus() const { return m_focused; }
    // The picture given by BM_SETIMAGE, or nullptr.
    const std::shared_ptr<const Bitmap>& Picture() const { return m_picture; }

private:
    LRESULT OnNcHitTest(CPoint point);
    UINT OnGetDlgCode();
    LRESULT OnGetCheck(WPARAM, LPARAM);
    LRESULT OnSetCheck(WPARAM check, LPARAM);
    LRESULT OnGetState(WPARAM, LPARAM);
    LRESULT OnSetState(WPARAM pushed, LPARAM);
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    LRESULT OnClickMessage(WPARAM, LPARAM);
    LRESULT OnSetImage(WPARAM type, LPARAM handle);
    LRESULT OnGetImage(WPARAM type, LPARAM);
    LRESULT OnSetText(WPARAM, LPARAM text);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);
    void OnEnable(BOOL enabled);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();

    // What a completed click does: the automatic check changes, then BN_CLICKED.
    void Clicked();
    void MarkInGroup();
    void SetPushed(bool pushed);
    void ChangeCheck(UINT check);
    // Repaints an owner-drawn button for `action` (ODA_...).
    void Redraw(UINT action);
    UINT DrawState() const;

    UINT m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_focused = false;
    // The mouse went down on the button and has not come up yet.
    bool m_tracking = false;
    bool m_spaceDown = false;
    UINT m_pendingAction = 0;
    HBITMAP m_bitmapHandle = nullptr;
    std::shared_ptr<const Bitmap> m_picture;
};
