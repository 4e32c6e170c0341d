#pragma once
// The bare work a status page does for one report, as the benchmarks' yardstick: each value printed
// in the format the page shows it in. Of the status record, or of any record with its fields (a process
// that has not the module's code).

#include <array>
#include <cstdio>

using ValueText = std::array<char, 32>;

// The solvent page's ten values.
template <class Record> void PrintSolventValues(const Record& record, ValueText* texts) {
    std::snprintf(texts[0].data(), texts[0].size(), "%5.2f", record.time);
    std::snprintf(texts[1].data(), texts[1].size(), "%6.3f", record.flow * 1000.0f);
    std::snprintf(texts[2].data(), texts[2].size(), "%6.3f", record.auxFlow * 1000.0f);
    std::snprintf(texts[3].data(), texts[3].size(), "%5.0f", record.pressure);
    std::snprintf(texts[4].data(), texts[4].size(), "%5.0f", record.auxPressure);
    std::snprintf(texts[5].data(), texts[5].size(), "%5.1f", record.columnTemperature);
    std::snprintf(texts[6].data(), texts[6].size(), "%5.1f", record.sampleTemperature);
    std::snprintf(texts[7].data(), texts[7].size(), "%4.1f", record.percentA);
    std::snprintf(texts[8].data(), texts[8].size(), "%4.1f", record.percentB);
    std::snprintf(texts[9].data(), texts[9].size(), "%4.1f", record.percentC);
}

// The valve page's four values.
template <class Record> void PrintValveValues(const Record& record, ValueText* texts) {
    std::snprintf(texts[0].data(), texts[0].size(), "%s",
                  record.injectorValve == 1 ? "Injecting" : "Loading");
    std::snprintf(texts[1].data(), texts[1].size(), "A%i", record.solventSelectValve);
    std::snprintf(texts[2].data(), texts[2].size(), "%s",
                  record.streamSelectValve == 1 ? "Position One" : "Position Two");
    std::snprintf(texts[3].data(), texts[3].size(), "%s", record.ventValve != 0 ? "Vent" : "System");
}
