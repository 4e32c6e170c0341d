/*
 * Copies a ListBoxControl's rows, selection, caret and top row into a QListWidget. The Refresh
 * methods use Control() without a null check, relying on ItemListView::RefreshState to call them
 * only after HasControl() has answered true.
 */
#include "display/ListBoxView.h"

#include "display/ListBoxInput.h"
#include "display/PlatformColours.h"
#include "platform/controls/ListBoxControl.h"

#include <QItemSelectionModel>
#include <QListWidget>

namespace {

QListWidget* MakeList(HWND window, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    new ListBoxInput(window, *list);
    return list;
}

} // namespace

ListBoxView::ListBoxView(HWND window, QWidget* parent)
    : ItemListView(window, MakeList(window, parent)) {}

QListWidget* ListBoxView::List() const {
    return static_cast<QListWidget*>(Widget());
}

const ListBoxControl* ListBoxView::Control() const {
    return ControlBehaviour<ListBoxControl>(Window());
}

void ListBoxView::RefreshContent() {
    const StringItemList& items = Control()->Items();
    QListWidget* list = List();
    list->clear();
    for (int i = 0; i < items.Count(); ++i)
        list->addItem(ToQString(items.At(i).text));
}

void ListBoxView::RefreshSelection() {
    const ListBoxControl& control = *Control();
    QListWidget* list = List();
    // The list's own selection mode is off, so the selection is set on the selection model (the
    // items refuse it in that mode).
    QItemSelection selection;
    for (int row = 0; row < list->count(); ++row) {
        if (control.IsSelected(row))
            selection.select(list->model()->index(row, 0), list->model()->index(row, 0));
    }
    // ClearAndSelect replaces the old selection in one step, and an empty selection clears it.
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current item without changing the selection just set. A caret index
    // outside the rows yields no item, and the current one stays.
    if (QListWidgetItem* caret = list->item(control.CaretIndex()))
        list->setCurrentItem(caret, QItemSelectionModel::NoUpdate);
}

void ListBoxView::RefreshScroll() {
    // An index outside the rows, as in an empty list, gives a null item and the list does not
    // scroll.
    if (QListWidgetItem* top = List()->item(Control()->TopIndex()))
        List()->scrollToItem(top, QAbstractItemView::PositionAtTop);
}
