#pragma once
// Why a cell of a sample list row is refused, in words for the operator.

#include "apps/orvantis/samplelist/SampleRow.h"

#include <string>

struct CellFault {
    SampleColumn column;
    std::string message;
};
