/*
 * Refreshes an item view through hooks that the derived view supplies. RefreshState checks
 * HasControl once and blocks the view's signals around all of them.
 */
#include "display/ItemListView.h"

#include "platform/controls/ControlAspect.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

ItemListView::ItemListView(HWND window, QAbstractItemView* view)
    : WindowView(window, view) {
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::StrongFocus);
}

void ItemListView::RefreshState(int aspect) {
    if (Widget() == nullptr || !HasControl())
        return;
    const QSignalBlocker blocker(Widget());
    switch (static_cast<ControlAspect>(aspect)) {
    case ControlAspect::Selection:
        RefreshSelection();
        break;
    case ControlAspect::Scroll:
        RefreshScroll();
        break;
    // New rows lose the selection and the scroll position, so both follow the content. Any other
    // aspect, known here or not, lands here.
    default:
        RefreshContent();
        RefreshSelection();
        RefreshScroll();
        break;
    }
}
