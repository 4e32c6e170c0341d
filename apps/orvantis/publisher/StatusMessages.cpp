/*
 * Builds the publisher's messages as compact JSON on one line. Status, Event and Online each
 * compose a value and write it through Dump, which deals with bad text, while the measured values
 * of a status first pass through Real, which deals with bad numbers. Nothing is kept between
 * calls: time, session and the count of dropped events come from the caller.
 */
#include "apps/orvantis/publisher/StatusMessages.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// An indent of -1 puts no line breaks in. The library's default handler throws on invalid UTF-8,
// and the instrument's texts are raw bytes of the record, so replace is needed to get a message
// out at all.
std::string Dump(const json& message) {
    return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

// JSON has no NaN or infinity: a value the instrument cannot give is null.
json Real(float value) {
    // The float is widened to double before it is written, so 0.1f appears as 0.10000000149011612.
    return std::isfinite(value) ? json(value) : json(nullptr);
}

// The braces become an object because each inner list is a pair that starts with a string. A
// single entry of another form would turn the whole into an array.
json State(const InstrumentSnapshot::State& state) {
    return {{"state", state.word}, {"text", state.text}};
}

// Where a position is given as one of two choices, an unexpected value falls to the second:
// injector 1 is "inject", but 0 and 2 are both "load", and stream 0 is sent as 2. The vent valve
// is tested against 0 instead, and the solvent number goes out unchanged.
json Valves(const InstrumentSnapshot& s) {
    return {
        {"vent", s.ventValve != 0 ? "vent" : "system"},
        {"solventSelect", s.solventSelectValve},
        {"injector", s.injectorValve == 1 ? "inject" : "load"},
        {"streamSelect", s.streamSelectValve == 1 ? 1 : 2},
        {"divert", s.divertValve == 1 ? "ms" : "waste"},
    };
}

} // namespace

std::string StatusMessages::Status(const InstrumentSnapshot& s, std::string_view instrument,
                                   std::string_view time, std::uint64_t eventsDropped) {
    // The library keeps an object's keys sorted, so the text starts with "composition" and not in
    // the order written here.
    const json message = {
        {"format", Format},
        {"instrument", instrument},
        {"time", time},
        {"run",
         {{"running", s.running},
          {"postRunning", s.postRunning},
          {"injectCycle", s.injectCycle},
          {"active", s.runActive},
          {"purgePrime", s.purgePrime},
          {"minutes", Real(s.runMinutes)}}},
        {"pump",
         {{"on", s.pumpOn},
          {"flowMlPerMin", Real(s.flow)},
          {"pressurePsi", Real(s.pressure)},
          {"auxFlowMlPerMin", Real(s.auxFlow)},
          {"auxPressurePsi", Real(s.auxPressure)}}},
        {"composition",
         {{"A", Real(s.percentA)},
          {"B", Real(s.percentB)},
          {"C", Real(s.percentC)},
          {"D", Real(s.percentD)}}},
        {"temperatures", {{"columnC", Real(s.columnTemperature)}, {"sampleC", Real(s.sampleTemperature)}}},
        {"valves", Valves(s)},
        {"detector", {{"lamp", s.lamp}, {"scan", s.dadScan}}},
        {"error", State(s.error)},
        {"notReady", State(s.notReady)},
        {"statusText", s.statusText},
        {"eventsDropped", eventsDropped},
    };
    return Dump(message);
}

std::string StatusMessages::Event(const EventQueue::Entry& entry, std::string_view instrument,
                                  std::string_view session, std::uint64_t eventsDropped) {
    // Sequence, time and text belong to the entry, while eventsDropped is the caller's figure at
    // this moment, so one entry built twice can differ in it.
    const json message = {
        {"format", Format},         {"instrument", instrument},
        {"session", session},       {"sequence", entry.sequence},
        {"time", entry.time},       {"event", InstrumentEvent::Name(entry.event.kind)},
        {"text", entry.event.text}, {"eventsDropped", eventsDropped},
    };
    return Dump(message);
}

std::string StatusMessages::Online(bool online) {
    return Dump({{"format", Format}, {"online", online}});
}

std::string StatusMessages::Time(std::chrono::system_clock::time_point when) {
    const auto since = when.time_since_epoch();
    // Rounding down keeps the remainder between 0 and 999 even before 1970: -1 ms becomes second
    // -1 and 999 ms. Rounding toward zero would leave -1 for the milliseconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since - seconds).count();
    const std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm parts{};
    // Fills the local parts, where gmtime would use a buffer shared between threads.
    gmtime_r(&whole, &parts);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 are written as 2026-12.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>(millis));
    return text;
}
