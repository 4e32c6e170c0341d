/*
 * Formats the recorder's samples, and for mzML its markers too, in memory and hands the finished
 * text to the atomic writer, whose result and error go back to the caller.
 */
#include "apps/orvantis/trend/TrendExport.h"

#include "apps/orvantis/trend/MzmlFormat.h"
#include "apps/orvantis/trend/TrendCsvFormat.h"
#include "apps/orvantis/trend/TrendRecorder.h"
#include "platform/system/AtomicFileWriter.h"

bool TrendExport::WriteCsv(const TrendRecorder& recorder, const std::string& path, std::string& error) {
    return AtomicFileWriter::Write(path, TrendCsvFormat::Text(recorder.Samples()), error);
}

bool TrendExport::WriteMzml(const TrendRecorder& recorder, const std::string& path, std::string& error) {
    return AtomicFileWriter::Write(
        path, MzmlFormat::Text(recorder.Samples(), recorder.Markers(), RunId(recorder)), error);
}

std::string TrendExport::RunId(const TrendRecorder& recorder) {
    // Before the first run the number is 0, giving "run-0".
    return "run-" + std::to_string(recorder.RunNumber());
}
