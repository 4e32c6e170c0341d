/*
 * Lays the rows out as text columns of fixed width. Format goes over the rows twice, first to find
 * the widest name and then to write the lines. Printable and Number also serve the window, so both
 * views show the same texts and figures.
 */
#include "apps/fleet/FleetTable.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kFaultWidth = 40;

std::string Column(const std::string& text, std::size_t width) {
    std::string cell = text.substr(0, width);
    cell.resize(width, ' ');
    return cell;
}

// Unlike Column this never cuts: a number too wide pushes the line out of step but keeps its
// digits.
std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

std::string FleetTable::Printable(const std::string& text) {
    std::string shown = text;
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) {
            // Where char is signed, bytes from 0x80 up are negative and would pass as control
            // characters; the cast keeps UTF-8 text whole. Each byte is replaced by one byte, so
            // widths measured on the raw text still fit.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f;
        },
        '?');
    return shown;
}

std::string FleetTable::Number(const std::optional<double>& value, int decimals) {
    if (!value)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

std::string FleetTable::Format(const std::vector<FleetModel::Row>& rows) {
    // Ten is the length of the heading "INSTRUMENT", which Column would otherwise cut.
    std::size_t nameWidth = 10;
    for (const FleetModel::Row& row : rows)
        nameWidth = std::max(nameWidth, row.instrument.size());
    std::string text = Column("INSTRUMENT", nameWidth) + "  " + Column("STATE", 9) + "  " +
                       Right("RUN (min)", 9) + "  " + Right("PRESSURE (psi)", 14) + "  " +
                       Column("LAST FAULT", kFaultWidth) + "  STALE\n";
    for (const FleetModel::Row& row : rows) {
        const std::string fault = row.lastFault.empty() ? "-" : Printable(row.lastFault);
        text += Column(Printable(row.instrument), nameWidth) + "  " +
                Column(FleetModel::LampName(row.lamp), 9) + "  " + Right(Number(row.runMinutes, 2), 9) +
                "  " + Right(Number(row.pressurePsi, 1), 14) + "  " + Column(fault, kFaultWidth) + "  " +
                (row.stale ? "stale" : "-") + "\n";
    }
    return text;
}
