#pragma once
// Writes the recorder's run to a file, atomically (the old file stays whole on any failure and keeps
// its permissions): as CSV, or as mzML.

#include <string>

class TrendRecorder;

class TrendExport {
public:
    static bool WriteCsv(const TrendRecorder& recorder, const std::string& path, std::string& error);
    static bool WriteMzml(const TrendRecorder& recorder, const std::string& path, std::string& error);
    // The run's name in the files: "run-<n>".
    static std::string RunId(const TrendRecorder& recorder);
};
