#pragma once
// The hidden window that carries a drag onto a timetable's list: while it lives it shows the drag
// cursor and holds the mouse capture; a release over the list's own window is sent to the list as
// WM_DO_DRAG_DROP. It deletes itself when the drag ends, by the release or by losing the capture, and
// gives back the cursor and the capture it found.

#include "platform/window/CWnd.h"

class CDDListCtrl;

class CDdcWnd : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* className = "CorvanMirelDragDrop";

    // Starts a drag for `list` unless one is under way (there is one mouse capture). The object
    // deletes itself; nullptr when no drag was started.
    static CDdcWnd* Begin(CDDListCtrl& list);
    static bool IsDragUnderWay() { return s_active != nullptr; }

    ~CDdcWnd() override;

protected:
    explicit CDdcWnd(CDDListCtrl& list);

    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* newHolder);
    void PostNcDestroy() override;

private:
    static bool RegisterDragClass();
    // Puts back the cursor and the capture holder and destroys the window, which deletes this object:
    // nothing may touch it afterwards.
    void EndDrag();

    static CDdcWnd* s_active;

    HWND m_list = nullptr;
    HWND m_previousCapture = nullptr;
    HWND m_underPointer = nullptr;
    HCURSOR m_previousCursor = nullptr;
    // Set while the drop is reported: a release or a capture change meanwhile ends nothing.
    bool m_dropping = false;
    bool m_ending = false;
};
