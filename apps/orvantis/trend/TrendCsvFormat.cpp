/*
 * Writes the header and then each sample as one line of ten fields, in the order the header names
 * them.
 */
#include "apps/orvantis/trend/TrendCsvFormat.h"

#include "apps/orvantis/trend/TrendNumber.h"

namespace {

void AppendLine(std::string& text, const TrendSample& sample) {
    // The order of this list must follow the header's columns; each number brings its own comma.
    for (const float value : {sample.minutes, sample.pressure, sample.flow, sample.auxFlow, sample.percentA,
                              sample.percentB, sample.percentC}) {
        text += TrendNumber::Text(value);
        text += ',';
    }
    // The flags carry their separators with them, and the last one ends the line.
    text += sample.running ? "1," : "0,";
    text += sample.runActive ? "1," : "0,";
    text += sample.injectCycle ? "1\n" : "0\n";
}

} // namespace

std::string TrendCsvFormat::Text(std::span<const TrendSample> samples) {
    std::string text = Header;
    text += '\n';
    // About 80 characters a line.
    text.reserve(text.size() + samples.size() * 80);
    for (const TrendSample& sample : samples)
        AppendLine(text, sample);
    return text;
}
