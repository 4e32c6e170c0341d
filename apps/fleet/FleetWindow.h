#pragma once
// The fleet window: a table with a row per instrument (state lamp, run time, pressure, last fault,
// stale mark), brought up to date four times a second from the messages that came in meanwhile.

#include "apps/fleet/FleetModel.h"
#include "apps/fleet/FleetSubscriber.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QTableWidget;
class QTimer;

class FleetWindow : public QMainWindow {
public:
    using Source = std::function<std::vector<FleetSubscriber::Message>()>;

    FleetWindow(FleetModel& model, Source source, QString where);
    // Takes what came in and shows the rows as they are now.
    void Refresh();

private:
    void ShowRow(int index, const FleetModel::Row& row);

    FleetModel& model_;
    Source source_;
    QTableWidget* table_ = nullptr;
    QLabel* footer_ = nullptr;
    QTimer* timer_ = nullptr;
    QString where_;
};
