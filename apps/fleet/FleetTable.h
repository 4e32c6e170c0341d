#pragma once
// The fleet as text, one row per instrument, for scripts (corvan-fleet --once):
//
//   INSTRUMENT  STATE    RUN (min)  PRESSURE (psi)  LAST FAULT        STALE
//   LC-1        running       3.25          1520.0  -                 -
//   LC-2        fault         0.00             0.0  Leak detected     stale
//
// Texts from the broker are shown with control characters (C0, DEL and C1) and bytes that are no
// UTF-8 replaced by '?', so a message cannot move the cursor of the terminal that prints them; the
// columns are counted in characters.

#include "apps/fleet/FleetModel.h"

#include <string>
#include <vector>

class FleetTable {
public:
    static std::string Format(const std::vector<FleetModel::Row>& rows);
    static std::string Printable(const std::string& text);
    // "3.25", or "-" when the instrument did not say.
    static std::string Number(const std::optional<double>& value, int decimals);
};
