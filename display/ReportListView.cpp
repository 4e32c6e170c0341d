#include "display/ReportListView.h"

#include "display/PlatformColors.h"
#include "display/ReportListInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListViewControl.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

QTreeWidget* MakeTree(HWND window, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setItemsExpandable(false);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setFocusPolicy(Qt::StrongFocus);
    tree->header()->setSectionsMovable(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionsClickable(true);
    new ReportListInput(window, *tree);
    return tree;
}

Qt::Alignment AlignmentOf(int format) {
    if ((format & LVCFMT_CENTER) != 0)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if ((format & LVCFMT_RIGHT) != 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

ReportListView::ReportListView(HWND window, QWidget* parent)
    : WindowView(window, MakeTree(window, parent)) {}

QTreeWidget* ReportListView::Tree() const {
    return static_cast<QTreeWidget*>(Widget());
}

void ReportListView::RefreshState(int aspect) {
    if (Tree() == nullptr || ControlBehaviour<ListViewControl>(Window()) == nullptr)
        return;
    const QSignalBlocker blocker(Tree());
    switch (static_cast<ControlAspect>(aspect)) {
    case ControlAspect::Selection:
        RefreshSelection();
        break;
    case ControlAspect::Scroll:
        RefreshScroll();
        break;
    default:
        RefreshColumns();
        RefreshRows();
        RefreshSelection();
        RefreshScroll();
        break;
    }
}

void ReportListView::RefreshColumns() {
    const HeaderControl* header = ControlBehaviour<ListViewControl>(Window())->Header();
    QTreeWidget* tree = Tree();
    const int count = header != nullptr ? header->Count() : 0;
    tree->setColumnCount(std::max(count, 1));
    tree->header()->setVisible(count > 0);
    QTreeWidgetItem* titles = tree->headerItem();
    for (int column = 0; column < count; ++column) {
        const HeaderControl::Column& definition = header->Columns()[static_cast<std::size_t>(column)];
        titles->setText(column, ToQString(definition.text));
        titles->setTextAlignment(column, AlignmentOf(definition.format));
        tree->setColumnWidth(column, definition.width);
    }
}

void ReportListView::RefreshRows() {
    const ListViewControl& control = *ControlBehaviour<ListViewControl>(Window());
    QTreeWidget* tree = Tree();
    const HeaderControl* header = control.Header();
    tree->clear();
    for (const ListViewControl::Row& row : control.Rows()) {
        auto* item = new QTreeWidgetItem(tree);
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            item->setText(static_cast<int>(column), ToQString(row.cells[column]));
            if (header != nullptr && header->IsValid(static_cast<int>(column)))
                item->setTextAlignment(static_cast<int>(column),
                                       AlignmentOf(header->Columns()[column].format));
        }
    }
}

void ReportListView::RefreshSelection() {
    const ListViewControl& control = *ControlBehaviour<ListViewControl>(Window());
    QTreeWidget* tree = Tree();
    // The selection is shown, never taken: the tree's own selection mode is off.
    for (int row = 0; row < control.RowCount() && row < tree->topLevelItemCount(); ++row)
        tree->topLevelItem(row)->setSelected(
            (control.Rows()[static_cast<std::size_t>(row)].state & LVIS_SELECTED) != 0);
}

void ReportListView::RefreshScroll() {
    const ListViewControl& control = *ControlBehaviour<ListViewControl>(Window());
    QTreeWidget* tree = Tree();
    if (QTreeWidgetItem* top = tree->topLevelItem(control.TopIndex()))
        tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
}
