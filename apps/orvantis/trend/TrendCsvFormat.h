#pragma once
// The run as CSV: a header line, then one line per report in the order received, every value as the
// record carried it (run time in minutes, pressure in psi, flows in ml/min, solvents in percent, flags
// 0 or 1).

#include "apps/orvantis/trend/TrendSample.h"

#include <span>
#include <string>

class TrendCsvFormat {
public:
    static constexpr const char* Header =
        "time_min,pressure_psi,flow_ml_min,aux_flow_ml_min,percent_a,percent_b,percent_c,running,"
        "run_active,inject_cycle";

    static std::string Text(std::span<const TrendSample> samples);
};
