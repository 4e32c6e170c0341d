#pragma once
// A timetable's list control that takes a dragged entry: a drag that ends over it is passed on to the
// page as WM_DONE_DRAG_DROP. Its own rows start no drag: a row dropped back on its list would only be
// added again from its rounded cell texts.

#include "platform/base/CPoint.h"
#include "platform/controls/CListCtrl.h"

class CDDListCtrl : public CListCtrl {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // How far the pointer may move from the press point before a press becomes a drag.
    static constexpr int dragThreshold = 3;

    CDDListCtrl() = default;

    // Whether the pointer went further than the threshold from the press point, either way.
    static bool IsDragMove(CPoint pressPoint, CPoint point);

    // Starts a drag window for this list, unless a drag is already under way. The drag window deletes
    // itself when the drag ends; the list keeps no pointer to it.
    void BeginDrag();

protected:
    LRESULT OnDoDragDrop(WPARAM, LPARAM);
    void OnLButtonUp(UINT flags, CPoint point);
};
