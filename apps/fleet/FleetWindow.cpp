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
    case FleetModel::Lamp::Unknown:
        break;
    }
    return QColor(150, 150, 150);
}

QIcon LampIcon(FleetModel::Lamp lamp) {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(LampColour(lamp));
    painter.drawEllipse(1, 1, 12, 12);
    return QIcon(picture);
}

QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(QString::fromStdString(FleetTable::Printable(text)));
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

FleetWindow::FleetWindow(FleetModel& model, Source source, QString where)
    : model_(model)
    , source_(std::move(source))
    , where_(std::move(where)) {
    setWindowTitle("Corvan Fleet");
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setHorizontalHeaderLabels(
        {"Instrument", "State", "Run time (min)", "Pressure (psi)", "Last fault", "Stale"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(LastFault, QHeaderView::Stretch);
    table_->setColumnWidth(Instrument, 140);
    table_->setColumnWidth(State, 110);
    table_->setColumnWidth(RunTime, 110);
    table_->setColumnWidth(Pressure, 110);
    table_->setColumnWidth(Stale, 60);
    setCentralWidget(table_);
    footer_ = new QLabel(this);
    statusBar()->addWidget(footer_);
    resize(760, 300);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
    timer_->start(kRefreshMilliseconds);
}

void FleetWindow::Refresh() {
    const auto now = FleetModel::Clock::now();
    for (const FleetSubscriber::Message& message : source_())
        model_.Take(message.topic, message.payload, message.retained, now);
    const std::vector<FleetModel::Row> rows = model_.Rows(now);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index)
        ShowRow(static_cast<int>(index), rows[index]);
    QString footer = QString("%1 %2 on %3")
                         .arg(rows.size())
                         .arg(rows.size() == 1 ? "instrument" : "instruments")
                         .arg(where_);
    if (model_.Refused() > 0)
        footer += QString(" \u2014 %1 unreadable messages ignored").arg(model_.Refused());
    footer_->setText(footer);
}

void FleetWindow::ShowRow(int index, const FleetModel::Row& row) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto* state = Cell(FleetModel::LampName(row.lamp));
    state->setIcon(LampIcon(row.lamp));
    table_->setItem(index, Instrument, Cell(row.instrument));
    table_->setItem(index, State, state);
    table_->setItem(index, RunTime, Cell(FleetTable::Number(row.runMinutes, 2), right));
    table_->setItem(index, Pressure, Cell(FleetTable::Number(row.pressurePsi, 1), right));
    table_->setItem(index, LastFault, Cell(row.lastFault.empty() ? "-" : row.lastFault));
    table_->setItem(index, Stale, Cell(row.stale ? "stale" : ""));
    if (row.stale) {
        for (int column = 0; column < ColumnCount; ++column)
            table_->item(index, column)->setForeground(QColor(130, 130, 130));
    }
}
