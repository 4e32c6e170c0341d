#pragma once
// The view of a control whose rows a Qt item view shows (the list box, the report list): its rows,
// its selection and its first visible row follow the control, each refreshed alone when only it
// changed. The selection is shown, never taken: the item view's own selection and editing are off.

#include "display/WindowView.h"

class QAbstractItemView;

class ItemListView : public WindowView {
public:
    void RefreshState(int aspect) override;

protected:
    ItemListView(HWND window, QAbstractItemView* view);

    // False once the window has no control of the view's kind.
    virtual bool HasControl() const = 0;
    // Everything but the selection and the scroll position.
    virtual void RefreshContent() = 0;
    virtual void RefreshSelection() = 0;
    virtual void RefreshScroll() = 0;
};
