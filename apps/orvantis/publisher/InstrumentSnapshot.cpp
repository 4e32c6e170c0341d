/*
 * Decodes an instrument status record into a snapshot and can then replace its error and not-ready
 * states with those of the host's shared-status items. FromRecord checks the length once and reads
 * each value at its offset in the record layout. ReadSharedStates is a separate second step, so a
 * caller that leaves it out keeps the record's own states. CommunicationLost judges whichever
 * states are there.
 */
#include "apps/orvantis/publisher/InstrumentSnapshot.h"

#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/RecordText.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/base/LittleEndian.h"

namespace {

namespace Field = InstrumentRecordLayout;

// The flag is a whole 32-bit integer in the record, and any value but 0 counts as set.
bool Flag(std::span<const std::uint8_t> record, std::size_t offset) {
    return LittleEndian::ReadInt32(record, offset) != 0;
}

// The text is read only for a fault: it is all anyone is shown, and every read of the shared
// items costs the host's thread a system call.
InstrumentSnapshot::State SharedState(int wordItem, int textItem) {
    InstrumentSnapshot::State state;
    OrvStatusGetInt(wordItem, &state.word);
    if (state.word == 2) {
        // Zeroed, so the text is empty if nothing is written to it.
        char text[OrvStatusItems::StringSize] = {};
        OrvStatusGetString(textItem, text, sizeof text);
        state.text = text;
    }
    return state;
}

} // namespace

std::optional<InstrumentSnapshot> InstrumentSnapshot::FromRecord(std::span<const std::uint8_t> record) {
    // The one length check for all the reads below, so a field added to them must lie within
    // Field::Size. A longer block is accepted and its tail ignored.
    if (record.size() < Field::Size)
        return std::nullopt;
    using LE = LittleEndian;
    InstrumentSnapshot s;
    s.running = Flag(record, Field::Running);
    s.postRunning = Flag(record, Field::PostRunning);
    // These words and texts last only until ReadSharedStates, which overwrites both states.
    s.notReady.word = LE::ReadInt32(record, Field::NotReady);
    s.error.word = LE::ReadInt32(record, Field::Error);
    s.notReady.text = RecordText::Read(record, Field::NotReadyText);
    s.error.text = RecordText::Read(record, Field::ErrorText);
    s.statusText = RecordText::Read(record, Field::StatusText);
    // Readings are copied as they come, with no check of range or of the percentages' sum.
    s.runMinutes = LE::ReadFloat32(record, Field::RunMinutes);
    s.purgePrime = Flag(record, Field::PurgePrime);
    s.injectCycle = Flag(record, Field::InjectCycle);
    s.sampleTemperature = LE::ReadFloat32(record, Field::SampleTemperature);
    s.flow = LE::ReadFloat32(record, Field::Flow);
    s.auxFlow = LE::ReadFloat32(record, Field::AuxFlow);
    s.percentA = LE::ReadFloat32(record, Field::PercentA);
    s.percentB = LE::ReadFloat32(record, Field::PercentB);
    s.percentC = LE::ReadFloat32(record, Field::PercentC);
    s.percentD = LE::ReadFloat32(record, Field::PercentD);
    s.pressure = LE::ReadFloat32(record, Field::Pressure);
    s.auxPressure = LE::ReadFloat32(record, Field::AuxPressure);
    s.pumpOn = Flag(record, Field::PumpOn);
    s.ventValve = LE::ReadInt32(record, Field::VentValve);
    s.solventSelectValve = LE::ReadInt32(record, Field::SolventSelectValve);
    s.injectorValve = LE::ReadInt32(record, Field::InjectorValve);
    s.streamSelectValve = LE::ReadInt32(record, Field::StreamSelectValve);
    s.divertValve = LE::ReadInt32(record, Field::DivertValve);
    s.lamp = Flag(record, Field::Lamp);
    s.dadScan = LE::ReadInt32(record, Field::DadScan);
    s.runActive = Flag(record, Field::RunActive);
    s.columnTemperature = LE::ReadFloat32(record, Field::ColumnTemperature);
    return s;
}

// Replaces each state whole: a text taken from the record is gone afterwards unless the shared
// word is 2.
void InstrumentSnapshot::ReadSharedStates() {
    error = SharedState(OrvStatusItems::ErrorState, OrvStatusItems::ErrorText);
    notReady = SharedState(OrvStatusItems::NotReadyState, OrvStatusItems::NotReadyText);
}

// The error is told apart by its text alone, case-sensitively and anywhere in it: word 2 with "LC:
// Communication Error" is a loss, so Faulted is false. The word is tested too because FromRecord
// fills in a text whatever the word is.
bool InstrumentSnapshot::CommunicationLost() const {
    return error.word == 2 && error.text.find("Communication Error") != std::string::npos;
}
