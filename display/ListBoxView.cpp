#include "display/ListBoxView.h"

#include "display/ListBoxInput.h"
#include "display/PlatformColors.h"
#include "platform/controls/ListBoxControl.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

QListWidget* MakeList(HWND window, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::StrongFocus);
    new ListBoxInput(window, *list);
    return list;
}

} // namespace

ListBoxView::ListBoxView(HWND window, QWidget* parent)
    : WindowView(window, MakeList(window, parent)) {}

QListWidget* ListBoxView::List() const {
    return static_cast<QListWidget*>(Widget());
}

void ListBoxView::RefreshState(int aspect) {
    if (List() == nullptr || ControlBehaviour<ListBoxControl>(Window()) == nullptr)
        return;
    const QSignalBlocker blocker(List());
    switch (static_cast<ControlAspect>(aspect)) {
    case ControlAspect::Selection:
        RefreshSelection();
        break;
    case ControlAspect::Scroll:
        RefreshScroll();
        break;
    default:
        RefreshItems();
        RefreshSelection();
        RefreshScroll();
        break;
    }
}

void ListBoxView::RefreshItems() {
    const StringItemList& items = ControlBehaviour<ListBoxControl>(Window())->Items();
    QListWidget* list = List();
    list->clear();
    for (int i = 0; i < items.Count(); ++i)
        list->addItem(ToQString(items.At(i).text));
}

void ListBoxView::RefreshSelection() {
    const ListBoxControl& control = *ControlBehaviour<ListBoxControl>(Window());
    QListWidget* list = List();
    // The selection is shown, never taken: the list's own selection mode is off, so it is set on
    // the selection model (the items refuse it in that mode).
    QItemSelection selection;
    for (int row = 0; row < list->count(); ++row) {
        if (control.IsSelected(row))
            selection.select(list->model()->index(row, 0), list->model()->index(row, 0));
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (QListWidgetItem* caret = list->item(control.CaretIndex()))
        list->setCurrentItem(caret, QItemSelectionModel::NoUpdate);
}

void ListBoxView::RefreshScroll() {
    const ListBoxControl& control = *ControlBehaviour<ListBoxControl>(Window());
    if (QListWidgetItem* top = List()->item(control.TopIndex()))
        List()->scrollToItem(top, QAbstractItemView::PositionAtTop);
}
