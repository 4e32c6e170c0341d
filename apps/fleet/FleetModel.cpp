/*
 * Turns broker messages into one entry per instrument, and those entries into table rows. Take
 * finds the instrument from the topic, has the payload checked, and only then looks up or creates
 * the entry, so a refused message leaves no row behind. A status, an event and an online mark each
 * update their own part of the entry. Lamp and staleness are not stored: Rows works them out for
 * the time it is given.
 */
#include "apps/fleet/FleetModel.h"

namespace {

// Once the log is full, later events still update the last fault but are no longer logged.
constexpr std::size_t kEventLogLimit = 10000;

bool IsFaultEvent(const std::string& name) {
    return name == "fault.raised" || name == "communication.lost";
}

} // namespace

FleetModel::FleetModel(std::string prefix, std::chrono::milliseconds staleAfter)
    : m_prefix(std::move(prefix))
    , m_staleAfter(staleAfter) {}

bool FleetModel::Refuse(std::string reason) {
    ++m_refused;
    m_lastRefusal = std::move(reason);
    return false;
}

bool FleetModel::Take(std::string_view topic, std::string_view payload, bool retained,
                      Clock::time_point now) {
    const std::optional<TopicNames::Parsed> where = TopicNames::Parse(m_prefix, topic);
    if (!where)
        return Refuse("a topic of no instrument");
    std::string reason;
    const std::optional<FleetMessage::Parsed> message = FleetMessage::Parse(where->kind, payload, reason);
    if (!message)
        return Refuse(where->instrument + ": " + reason);
    auto found = m_instruments.find(where->instrument);
    if (found == m_instruments.end()) {
        // The limit stops only new names; instruments already known are still updated when the
        // table is full.
        if (m_instruments.size() >= MaxInstruments)
            return Refuse("too many instruments");
        found = m_instruments.emplace(where->instrument, Instrument{}).first;
    }
    Instrument& instrument = found->second;
    if (const auto* status = std::get_if<FleetStatus>(&*message))
        Apply(instrument, where->instrument, *status, retained, now);
    else if (const auto* event = std::get_if<FleetEvent>(&*message))
        Apply(instrument, where->instrument, *event);
    else if (const auto* online = std::get_if<FleetOnline>(&*message))
        instrument.online = online->online;
    return true;
}

void FleetModel::Apply(Instrument& instrument, const std::string&, const FleetStatus& status, bool retained,
                       Clock::time_point now) {
    instrument.status = status;
    // A retained status fills the row but proves nothing about now, so it leaves lastLive alone. A
    // live one also overrides an earlier offline mark.
    if (!retained) {
        instrument.lastLive = now;
        instrument.online = true;
    }
    // A fault already there when the view started is known from the status alone.
    if (status.errorState == 2 && instrument.lastFault.empty())
        instrument.lastFault = status.errorText;
}

void FleetModel::Apply(Instrument& instrument, const std::string& name, const FleetEvent& event) {
    // The session is part of the key, so number 7 of a new session is not mistaken for number 7 of
    // the last one.
    const std::pair<std::string, std::uint64_t> key{event.session, event.sequence};
    if (!instrument.seen.insert(key).second)
        return;
    instrument.seenOrder.push_back(key);
    // The set and the queue hold the same keys: the 513th event pushes the oldest out of both.
    if (instrument.seenOrder.size() > RememberedEvents) {
        instrument.seen.erase(instrument.seenOrder.front());
        instrument.seenOrder.pop_front();
    }
    if (IsFaultEvent(event.event))
        instrument.lastFault = event.text.empty() ? event.event : event.text;
    if (m_eventLog.size() < kEventLogLimit)
        m_eventLog.push_back(name + " " + event.event + (event.text.empty() ? "" : " " + event.text));
}

// The order decides: a fault hides not-ready, and both hide a run. With errorState 1,
// notReadyState 0 and inRun true the lamp is Running.
FleetModel::Lamp FleetModel::LampOf(const FleetStatus& status) {
    if (status.errorState == 2)
        return Lamp::Fault;
    if (status.notReadyState == 2)
        return Lamp::NotReady;
    if (status.errorState == 0)
        return Lamp::Unknown;
    return status.inRun ? Lamp::Running : Lamp::Ready;
}

std::vector<FleetModel::Row> FleetModel::Rows(Clock::time_point now) const {
    std::vector<Row> rows;
    for (const auto& [name, instrument] : m_instruments) {
        Row row;
        row.instrument = name;
        row.lastFault = instrument.lastFault;
        if (instrument.status) {
            row.lamp = LampOf(*instrument.status);
            row.runMinutes = instrument.status->runMinutes;
            row.pressurePsi = instrument.status->pressurePsi;
            row.statusText = instrument.status->statusText;
        }
        // The bound is strict: with 5000 ms allowed, a status 4999 ms old counts as heard and one
        // 5000 ms old does not.
        const bool heard = instrument.lastLive && now - *instrument.lastLive < m_staleAfter;
        // The online mark is optional, and an empty one does not equal false, so an instrument
        // that never sent a mark is judged by its age alone.
        row.stale = !heard || instrument.online == false;
        rows.push_back(std::move(row));
    }
    return rows;
}

const char* FleetModel::LampName(Lamp lamp) {
    switch (lamp) {
    case Lamp::Unknown:
        return "unknown";
    case Lamp::Ready:
        return "ready";
    case Lamp::Running:
        return "running";
    case Lamp::NotReady:
        return "not-ready";
    case Lamp::Fault:
        return "fault";
    }
    return "unknown";
}
