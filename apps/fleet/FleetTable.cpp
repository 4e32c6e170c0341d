#include "apps/fleet/FleetTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t kFaultWidth = 40;

// The length of the UTF-8 sequence that `lead` begins and the lowest code point it may hold; 0 for a
// byte that begins none.
std::pair<std::size_t, char32_t> SequenceOf(unsigned char lead) {
    if (lead < 0x80)
        return {1, 0};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, 0x10000};
    return {0, 0};
}

// The character at `at` and the bytes it takes; a byte that begins no whole, shortest, valid
// character is one character of its own, U+FFFD.
std::pair<char32_t, std::size_t> CharacterAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto [size, lowest] = SequenceOf(lead);
    if (size == 0 || at + size > text.size())
        return {0xFFFD, 1};
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {0xFFFD, 1};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0xFFFD, 1};
    return {code, size};
}

// C0 and C1 controls and DEL: a terminal takes them as commands (U+009B begins one, as ESC [ does).
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterAt(text, at).second)
        ++count;
    return count;
}

// The text cut to `width` characters and filled up to them with spaces.
std::string Column(const std::string& text, std::size_t width) {
    std::size_t end = 0;
    std::size_t count = 0;
    for (; end < text.size() && count < width; ++count)
        end += CharacterAt(text, end).second;
    return text.substr(0, end) + std::string(width - count, ' ');
}

// Unlike Column this never cuts: a number too wide pushes the line out of step but keeps its
// digits.
std::string Right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

std::string FleetTable::Printable(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, size] = CharacterAt(text, at);
        if (IsControl(code) || code == 0xFFFD)
            shown += '?';
        else
            shown.append(text, at, size);
        at += size;
    }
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
    std::size_t nameWidth = 10;
    for (const FleetModel::Row& row : rows)
        nameWidth = std::max(nameWidth, Characters(Printable(row.instrument)));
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
