#pragma once
// The run as an mzML document (version 1.1, without the index wrapper) whose chromatograms are the
// trend's traces: pump pressure (pascal), pump flow (µl/min) and the share of solvents A, B and C
// (percent), each against the run time in minutes, as uncompressed 64-bit little-endian reals.
// The run's markers are named in the run's user parameters.

#include "apps/orvantis/trend/TrendMarker.h"
#include "apps/orvantis/trend/TrendSample.h"

#include <span>
#include <string>

class MzmlFormat {
public:
    static constexpr double PascalPerPsi = 6894.757293168;

    // `runId` names the run; it is written escaped.
    static std::string Text(std::span<const TrendSample> samples, std::span<const TrendMarker> markers,
                            const std::string& runId);
};
