/*
 * Shows the model as a table that is brought up to date by polling. A timer calls Refresh, which
 * empties the source into the model, asks it for rows and writes every cell anew. All of this runs
 * on the window's thread. The model is held by reference and must outlive the window.
 */
#include "apps/fleet/FleetWindow.h"

#include "apps/fleet/FleetTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kRefreshMilliseconds = 250;
// The order must match the header labels set in the constructor; ColumnCount has to stay last, as
// it gives the number of columns.
enum Column { Instrument, State, RunTime, Pressure, LastFault, Stale, ColumnCount };

QColor LampColour(FleetModel::Lamp lamp) {
    switch (lamp) {
    case FleetModel::Lamp::Ready:
        return QColor(0, 170, 0);
    case FleetModel::Lamp::Running:
        return QColor(0, 110, 220);
    case FleetModel::Lamp::NotReady:
        return QColor(230, 170, 0);
    case FleetModel::Lamp::Fault:
        return QColor(210, 0, 0);
    // Unknown leaves the switch and shares the grey below with any value outside the enum.
    case FleetModel::Lamp::Unknown:
        break;
    }
    return QColor(150, 150, 150);
}

QIcon LampIcon(FleetModel::Lamp lamp) {
    QPixmap picture(14, 14);
    // A new pixmap holds undefined pixels, so it is cleared before the circle is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(LampColour(lamp));
    painter.drawEllipse(1, 1, 12, 12);
    return QIcon(picture);
}

// The new item has no owner until the caller passes it to setItem, where the table takes it over.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(QString::fromStdString(FleetTable::Printable(text)));
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

FleetWindow::FleetWindow(FleetModel& model, Source source, QString where)
    : m_model(model)
    , m_source(std::move(source))
    , m_where(std::move(where)) {
    setWindowTitle("Corvan Fleet");
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setHorizontalHeaderLabels(
        {"Instrument", "State", "Run time (min)", "Pressure (psi)", "Last fault", "Stale"});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    // The last fault has the longest texts, so it gets the width that the fixed columns leave
    // over.
    m_table->horizontalHeader()->setSectionResizeMode(LastFault, QHeaderView::Stretch);
    m_table->setColumnWidth(Instrument, 140);
    m_table->setColumnWidth(State, 110);
    m_table->setColumnWidth(RunTime, 110);
    m_table->setColumnWidth(Pressure, 110);
    m_table->setColumnWidth(Stale, 60);
    setCentralWidget(m_table);
    m_footer = new QLabel(this);
    statusBar()->addWidget(m_footer);
    resize(760, 300);
    m_timer = new QTimer(this);
    // The first tick comes a full period after construction, so whoever needs rows at once has to
    // call Refresh.
    connect(m_timer, &QTimer::timeout, this, [this] { Refresh(); });
    m_timer->start(kRefreshMilliseconds);
}

void FleetWindow::Refresh() {
    // One time serves both the messages and the rows, so a live status taken in this round has an
    // age of zero when staleness is judged.
    const auto now = FleetModel::Clock::now();
    for (const FleetSubscriber::Message& message : m_source())
        m_model.Take(message.topic, message.payload, message.retained, now);
    const std::vector<FleetModel::Row> rows = m_model.Rows(now);
    // Rows are sorted by name, so a new instrument can shift those below it; that is why each row
    // is written again instead of only the changed ones.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index)
        ShowRow(static_cast<int>(index), rows[index]);
    // Each arg fills the lowest marker left in the text. The place goes in last, so a "%1" inside
    // it is not taken for a marker.
    QString footer = QString("%1 %2 on %3")
                         .arg(rows.size())
                         .arg(rows.size() == 1 ? "instrument" : "instruments")
                         .arg(m_where);
    if (m_model.Refused() > 0)
        footer += QString(" \u2014 %1 unreadable messages ignored").arg(m_model.Refused());
    m_footer->setText(footer);
}

void FleetWindow::ShowRow(int index, const FleetModel::Row& row) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto* state = Cell(FleetModel::LampName(row.lamp));
    state->setIcon(LampIcon(row.lamp));
    // setItem deletes the item that was in the cell before, so repeated refreshes do not pile up
    // items.
    m_table->setItem(index, Instrument, Cell(row.instrument));
    m_table->setItem(index, State, state);
    m_table->setItem(index, RunTime, Cell(FleetTable::Number(row.runMinutes, 2), right));
    m_table->setItem(index, Pressure, Cell(FleetTable::Number(row.pressurePsi, 1), right));
    m_table->setItem(index, LastFault, Cell(row.lastFault.empty() ? "-" : row.lastFault));
    m_table->setItem(index, Stale, Cell(row.stale ? "stale" : ""));
    // Has to follow the setItem calls, since item() gives null for a cell that was never filled.
    // The lamp icon keeps its colour; only the text turns grey.
    if (row.stale) {
        for (int column = 0; column < ColumnCount; ++column)
            m_table->item(index, column)->setForeground(QColor(130, 130, 130));
    }
}
