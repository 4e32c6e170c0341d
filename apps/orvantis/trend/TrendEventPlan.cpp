/*
 * Turns the rows of a method's event table into trend markers, with labels joined from the event,
 * the action and any parameter. The markers keep the table's order and times; the recorder sorts
 * them.
 */
#include "apps/orvantis/trend/TrendEventPlan.h"

#include "host/method/CCorvanMirelExternalEventTable.h"
#include "host/method/CorvanMirelMethod.h"

std::vector<TrendMarker> TrendEventPlan::FromTable(const CCorvanMirelExternalEventTable& table) {
    std::vector<TrendMarker> markers;
    CCorvanMirelExternalEvent event;
    // The table ends at the first row GetTableEntry refuses.
    for (int row = 0; table.GetTableEntry(row, event); ++row) {
        std::string label =
            event.GetEventString().GetStdString() + " " + event.GetActionString().GetStdString();
        const CString parameter = event.GetParameterString();
        if (!parameter.IsEmpty())
            label += " " + parameter.GetStdString();
        markers.push_back({TrendMarker::Kind::TimedEvent, event.Time(), std::move(label)});
    }
    return markers;
}

std::vector<TrendMarker> TrendEventPlan::FromMethodFile(const std::string& path) {
    CorvanMirelMethod method;
    // An empty path counts as no method, and the file is not tried.
    if (path.empty() || !method.GetMethodFromDiskFile(path.c_str()))
        return {};
    return FromTable(*method.eventTable);
}
