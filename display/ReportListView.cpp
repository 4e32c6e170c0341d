/*
 * Rebuilds a tree widget from a platform list control. Columns are set up before rows, and both
 * are read from the control on each content refresh, so nothing of the list is stored here.
 * Selection and scroll position are separate refreshes that work on the rows the tree already has.
 */
#include "display/ReportListView.h"

#include "display/PlatformColours.h"
#include "display/ReportListInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListViewControl.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

QTreeWidget* MakeTree(HWND window, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setItemsExpandable(false);
    tree->header()->setSectionsMovable(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionsClickable(true);
    new ReportListInput(window, *tree);
    return tree;
}

Qt::Alignment AlignmentOf(int format) {
    // Centre is tested first, so a format with both bits set is centred; one with neither is
    // left-aligned.
    if ((format & LVCFMT_CENTER) != 0)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if ((format & LVCFMT_RIGHT) != 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

ReportListView::ReportListView(HWND window, QWidget* parent)
    : ItemListView(window, MakeTree(window, parent)) {}

QTreeWidget* ReportListView::Tree() const {
    return static_cast<QTreeWidget*>(Widget());
}

// The refresh methods below use this result without testing it, so they may run only while
// HasControl() is true.
const ListViewControl* ReportListView::Control() const {
    return ControlBehaviour<ListViewControl>(Window());
}

void ReportListView::RefreshContent() {
    RefreshColumns();
    RefreshRows();
}

void ReportListView::RefreshColumns() {
    const HeaderControl* header = Control()->Header();
    QTreeWidget* tree = Tree();
    const int count = header != nullptr ? header->Count() : 0;
    // A missing or empty header counts as 0 columns. The tree still keeps one column then, and its
    // header row is hidden.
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
    const ListViewControl& control = *Control();
    QTreeWidget* tree = Tree();
    const HeaderControl* header = control.Header();
    // Clearing deletes the items, and their selected state goes with them, so selection and scroll
    // position have to be applied again after this.
    tree->clear();
    for (const ListViewControl::Row& row : control.Rows()) {
        auto* item = new QTreeWidgetItem(tree);
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            item->setText(static_cast<int>(column), ToQString(row.cells[column]));
            // A row can have more cells than the header has columns. The test keeps Columns() from
            // being read with an index the header does not accept; such a cell keeps its default
            // alignment.
            if (header != nullptr && header->IsValid(static_cast<int>(column)))
                item->setTextAlignment(static_cast<int>(column),
                                       AlignmentOf(header->Columns()[column].format));
        }
    }
}

void ReportListView::RefreshSelection() {
    const ListViewControl& control = *Control();
    QTreeWidget* tree = Tree();
    // Bounded by both counts, because the tree holds the rows of the last content refresh and the
    // control may have a different number by now.
    for (int row = 0; row < control.RowCount() && row < tree->topLevelItemCount(); ++row)
        tree->topLevelItem(row)->setSelected(
            (control.Rows()[static_cast<std::size_t>(row)].state & LVIS_SELECTED) != 0);
}

void ReportListView::RefreshScroll() {
    const ListViewControl& control = *Control();
    QTreeWidget* tree = Tree();
    // topLevelItem gives nullptr for an index outside the tree, so an empty list is simply not
    // scrolled.
    if (QTreeWidgetItem* top = tree->topLevelItem(control.TopIndex()))
        tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
}
