/*
 * Turns a JSON payload into a status, event or online record, or refuses it with a reason. Parse
 * checks size, syntax and format, then hands a Reader to the function for the kind. Fields read
 * through Reader's typed methods may be missing or null and then leave the record's default; a
 * wrong type or a number out of range refuses the whole message. The event's sequence and name and
 * the online flag are required.
 */
#include "apps/fleet/FleetMessage.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

// A refusal by exception would reach no caller: every step reports by value.
struct Reader {
    // Both references belong to the running Parse call, so a Reader must not outlive it.
    const json& object;
    std::string& reason;

    // Missing and null are the same to callers: both give nullptr.
    const json* Field(const json& parent, const char* name) const {
        const auto found = parent.find(name);
        return found != parent.end() && !found->is_null() ? &*found : nullptr;
    }
    // Returns false so that a check can refuse in one statement and the && chains below stop
    // there, keeping the first reason.
    bool Refuse(std::string why) const {
        reason = std::move(why);
        return false;
    }
    bool Text(const json& parent, const char* name, std::string& out) const {
        const json* field = Field(parent, name);
        if (field == nullptr)
            return true;
        if (!field->is_string())
            return Refuse(std::string(name) + " is not a text");
        // A text that is too long is cut to MaxText bytes, not refused. The reference avoids
        // copying the whole text first.
        out = field->get_ref<const std::string&>().substr(0, FleetMessage::MaxText);
        return true;
    }
    bool Integer(const json& parent, const char* name, int low, int high, int& out) const {
        const json* field = Field(parent, name);
        if (field == nullptr)
            return true;
        if (!field->is_number_integer())
            return Refuse(std::string(name) + " is not an integer");
        // Read as 64 bits and tested before narrowing: 4294967297 would turn into 1 in a 32-bit
        // int and pass as a valid state.
        const auto value = field->get<std::int64_t>();
        if (value < low || value > high)
            return Refuse(std::string(name) + " is out of range");
        out = static_cast<int>(value);
        return true;
    }
    // `out` stays empty when the field is missing, so a reading that was not sent differs from a
    // reading of 0.
    bool Real(const json& parent, const char* name, std::optional<double>& out) const {
        const json* field = Field(parent, name);
        if (field == nullptr)
            return true;
        if (!field->is_number())
            return Refuse(std::string(name) + " is not a number");
        const double value = field->get<double>();
        if (!std::isfinite(value) || std::fabs(value) > FleetMessage::MaxMagnitude)
            return Refuse(std::string(name) + " is out of range");
        out = value;
        return true;
    }
    bool Flag(const json& parent, const char* name, bool& out) const {
        const json* field = Field(parent, name);
        if (field == nullptr)
            return true;
        if (!field->is_boolean())
            return Refuse(std::string(name) + " is not true or false");
        out = field->get<bool>();
        return true;
    }
    // A part that must be an object when it is there; an empty one when it is not.
    bool Part(const char* name, const json*& out) const {
        // Static, so the pointer given out stays valid after the call. Lookups in it find nothing,
        // and the fields of a missing part keep their defaults.
        static const json empty = json::object();
        const json* field = Field(object, name);
        if (field != nullptr && !field->is_object())
            return Refuse(std::string(name) + " is not an object");
        out = field != nullptr ? field : &empty;
        return true;
    }
};

// States 0, 1 and 2 are accepted; 3 refuses the message. Part must come first, since it sets the
// pointer that the next steps follow.
bool ReadState(const Reader& r, const char* name, int& state, std::string& text) {
    const json* part = nullptr;
    return r.Part(name, part) && r.Integer(*part, "state", 0, 2, state) && r.Text(*part, "text", text);
}

std::optional<FleetMessage::Parsed> ReadStatus(const Reader& r) {
    FleetStatus status;
    const json* run = nullptr;
    const json* pump = nullptr;
    bool running = false, postRunning = false, injectCycle = false, active = false;
    // The order matters: each Part sets its pointer before the reads that use it, and && skips
    // those reads when the part is refused.
    const bool ok = ReadState(r, "error", status.errorState, status.errorText) &&
                    ReadState(r, "notReady", status.notReadyState, status.notReadyText) &&
                    r.Part("run", run) && r.Flag(*run, "running", running) &&
                    r.Flag(*run, "postRunning", postRunning) && r.Flag(*run, "injectCycle", injectCycle) &&
                    r.Flag(*run, "active", active) && r.Real(*run, "minutes", status.runMinutes) &&
                    r.Part("pump", pump) && r.Real(*pump, "pressurePsi", status.pressurePsi) &&
                    r.Text(r.object, "statusText", status.statusText);
    if (!ok)
        return std::nullopt;
    // One flag is enough: postRunning alone gives true. A message without a run part gives false.
    status.inRun = running || postRunning || injectCycle || active;
    return status;
}

std::optional<FleetMessage::Parsed> ReadEvent(const Reader& r) {
    FleetEvent event;
    const json* sequence = r.Field(r.object, "sequence");
    // The JSON library stores whole numbers without a sign as unsigned, so 7 passes while -1 and
    // 7.0 are refused. The full 64-bit range is kept.
    if (sequence == nullptr || !sequence->is_number_unsigned()) {
        r.Refuse("sequence is not a whole number");
        return std::nullopt;
    }
    event.sequence = sequence->get<std::uint64_t>();
    if (!r.Text(r.object, "session", event.session) || !r.Text(r.object, "event", event.event) ||
        !r.Text(r.object, "text", event.text) || !r.Text(r.object, "time", event.time))
        return std::nullopt;
    // Catches a missing name as well as "", because Text leaves the field empty when it is absent.
    if (event.event.empty()) {
        r.Refuse("the event has no name");
        return std::nullopt;
    }
    return event;
}

std::optional<FleetMessage::Parsed> ReadOnline(const Reader& r) {
    FleetOnline online;
    const json* field = r.Field(r.object, "online");
    // Flag would accept a missing field, but here a default would report a state the message never
    // gave.
    if (field == nullptr || !field->is_boolean()) {
        r.Refuse("online is not true or false");
        return std::nullopt;
    }
    online.online = field->get<bool>();
    return online;
}

} // namespace

std::optional<FleetMessage::Parsed> FleetMessage::Parse(TopicNames::Kind kind, std::string_view payload,
                                                        std::string& reason) {
    // Tested before parsing, so the size limit also bounds the parser's work.
    if (payload.size() > MaxPayload) {
        reason = "the message is too large";
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested on
    // the next line.
    const json message = json::parse(payload.begin(), payload.end(), nullptr, false);
    if (message.is_discarded() || !message.is_object()) {
        reason = "the message is not a JSON object";
        return std::nullopt;
    }
    const Reader reader{message, reason};
    const json* format = reader.Field(message, "format");
    // The type is tested before the value is taken, so "1" as a text and 1.0 are refused like
    // another format number.
    if (format == nullptr || !format->is_number_integer() || format->get<std::int64_t>() != kFormat) {
        reason = "the message is not of format 1";
        return std::nullopt;
    }
    switch (kind) {
    case TopicNames::Kind::Status:
        return ReadStatus(reader);
    case TopicNames::Kind::Event:
        return ReadEvent(reader);
    case TopicNames::Kind::Online:
        return ReadOnline(reader);
    }
    return std::nullopt;
}
