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

    FleetModel& m_model;
    Source m_source;
    QTableWidget* m_table = nullptr;
    QLabel* m_footer = nullptr;
    QTimer* m_timer = nullptr;
    QString m_where;
};
