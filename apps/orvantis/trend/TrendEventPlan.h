#pragma once
// The timed events of a method file as the trend marks them: at the event's time (the start of the
// run for "Init"), named by its kind and action.

#include "apps/orvantis/trend/TrendMarker.h"

#include <string>
#include <vector>

class CCorvanMirelExternalEventTable;

class TrendEventPlan {
public:
    static std::vector<TrendMarker> FromTable(const CCorvanMirelExternalEventTable& table);
    // Nothing when the file cannot be read as a method.
    static std::vector<TrendMarker> FromMethodFile(const std::string& path);
};
