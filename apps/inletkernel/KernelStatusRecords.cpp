#include "apps/inletkernel/KernelStatusRecords.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>

namespace {

void PutInt(std::span<std::uint8_t> block, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t byte = 0; byte < 4; ++byte)
        block[offset + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}

void PutFloat(std::span<std::uint8_t> block, std::size_t offset, float value) {
    PutInt(block, offset, std::bit_cast<std::int32_t>(value));
}

void PutFlag(std::span<std::uint8_t> block, std::size_t offset, bool value) {
    PutInt(block, offset, value ? 1 : 0);
}

// At most 511 characters, so the field stays terminated; the rest of the field is already zero.
void PutText(std::span<std::uint8_t> block, std::size_t offset, const std::string& text) {
    const std::size_t count = std::min(text.size(), KernelStatusRecords::TextFieldSize - 1);
    std::memcpy(block.data() + offset, text.data(), count);
}

// The part both records share: the four state integers and the four texts.
void PutCommonHead(std::span<std::uint8_t> block, const LcState& state) {
    PutFlag(block, 4, state.running);
    PutFlag(block, 8, state.postRunning);
    PutInt(block, 12, state.notReady);
    PutInt(block, 16, state.error);
    PutText(block, 20, state.notReadyText);
    PutText(block, 532, state.errorText);
    PutText(block, 1044, state.statusText);
}

} // namespace

KernelStatusRecords::InstrumentRecord KernelStatusRecords::Instrument(const LcState& state) {
    InstrumentRecord record{};
    const std::span<std::uint8_t> block(record);
    PutCommonHead(block, state);
    PutFloat(block, 3092, state.runMinutes);
    PutFlag(block, 3096, state.purgePrime);
    PutFlag(block, 3100, state.injectCycle);
    PutFloat(block, 3104, state.sampleTemperature);
    PutFloat(block, 3108, state.flow);
    PutFloat(block, 3112, state.auxFlow);
    PutFloat(block, 3116, state.percentA);
    PutFloat(block, 3120, state.percentB);
    PutFloat(block, 3124, state.percentC);
    PutFloat(block, 3132, state.pressure);
    PutFloat(block, 3140, state.auxPressure);
    PutFlag(block, 3148, state.pumpOn);
    PutInt(block, 3160, state.ventValve);
    PutInt(block, 3164, state.solventSelectValve);
    PutInt(block, 3168, state.injectorValve);
    PutInt(block, 3172, state.streamSelectValve);
    PutInt(block, 3176, state.divertValve);
    PutFlag(block, 3180, state.lamp);
    PutInt(block, 3184, state.dadScan);
    PutFlag(block, 3188, state.runActive);
    PutFloat(block, 3192, state.columnTemperature);
    return record;
}

KernelStatusRecords::SystemRecord KernelStatusRecords::System(const LcState& state) {
    SystemRecord record{};
    const std::span<std::uint8_t> block(record);
    PutCommonHead(block, state);
    PutFloat(block, 2068, state.runMinutes);
    PutFlag(block, 2076, state.injectCycle);
    PutFloat(block, 2080, state.sampleTemperature);
    PutFloat(block, 2084, state.flow);
    PutFloat(block, 2088, state.percentA);
    PutFloat(block, 2092, state.percentB);
    PutFloat(block, 2096, state.percentC);
    PutFloat(block, 2104, state.pressure);
    PutFlag(block, 2112, state.pumpOn);
    PutFlag(block, 2116, state.lamp);
    PutInt(block, 2120, state.dadScan);
    PutFlag(block, 2124, state.detectorAcquiring);
    PutFloat(block, 2128, state.columnTemperature);
    PutFloat(block, 2132, state.columnTemperature);
    return record;
}
