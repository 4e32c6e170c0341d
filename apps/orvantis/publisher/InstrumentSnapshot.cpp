#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/base/LittleEndian.h"

#include <algorithm>

namespace {

constexpr std::size_t kTextField = 512;

std::string Text(std::span<const std::uint8_t> record, std::size_t offset) {
    const auto field = record.subspan(offset, kTextField - 1);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

bool Flag(std::span<const std::uint8_t> record, std::size_t offset) {
    return LittleEndian::ReadInt32(record, offset) != 0;
}

// The text is read only for a fault: it is all anyone is shown, and every read of the shared
// items costs the host's thread a system call.
InstrumentSnapshot::State SharedState(int wordItem, int textItem) {
    InstrumentSnapshot::State state;
    OrvStatusGetInt(wordItem, &state.word);
    if (state.word == 2) {
        char text[OrvStatusItems::StringSize] = {};
        OrvStatusGetString(textItem, text, sizeof text);
        state.text = text;
    }
    return state;
}

} // namespace

std::optional<InstrumentSnapshot> InstrumentSnapshot::FromRecord(std::span<const std::uint8_t> record) {
    if (record.size() < RecordSize)
        return std::nullopt;
    using LE = LittleEndian;
    InstrumentSnapshot s;
    s.running = Flag(record, 4);
    s.postRunning = Flag(record, 8);
    s.notReady.word = LE::ReadInt32(record, 12);
    s.error.word = LE::ReadInt32(record, 16);
    s.notReady.text = Text(record, 20);
    s.error.text = Text(record, 532);
    s.statusText = Text(record, 1044);
    s.runMinutes = LE::ReadFloat32(record, 3092);
    s.purgePrime = Flag(record, 3096);
    s.injectCycle = Flag(record, 3100);
    s.sampleTemperature = LE::ReadFloat32(record, 3104);
    s.flow = LE::ReadFloat32(record, 3108);
    s.auxFlow = LE::ReadFloat32(record, 3112);
    s.percentA = LE::ReadFloat32(record, 3116);
    s.percentB = LE::ReadFloat32(record, 3120);
    s.percentC = LE::ReadFloat32(record, 3124);
    s.percentD = LE::ReadFloat32(record, 3128);
    s.pressure = LE::ReadFloat32(record, 3132);
    s.auxPressure = LE::ReadFloat32(record, 3140);
    s.pumpOn = Flag(record, 3148);
    s.ventValve = LE::ReadInt32(record, 3160);
    s.solventSelectValve = LE::ReadInt32(record, 3164);
    s.injectorValve = LE::ReadInt32(record, 3168);
    s.streamSelectValve = LE::ReadInt32(record, 3172);
    s.divertValve = LE::ReadInt32(record, 3176);
    s.lamp = Flag(record, 3180);
    s.dadScan = LE::ReadInt32(record, 3184);
    s.runActive = Flag(record, 3188);
    s.columnTemperature = LE::ReadFloat32(record, 3192);
    return s;
}

void InstrumentSnapshot::ReadSharedStates() {
    error = SharedState(OrvStatusItems::ErrorState, OrvStatusItems::ErrorText);
    notReady = SharedState(OrvStatusItems::NotReadyState, OrvStatusItems::NotReadyText);
}

bool InstrumentSnapshot::CommunicationLost() const {
    return error.word == 2 && error.text.find("Communication Error") != std::string::npos;
}
