// A fault scenario as anyone may have written it, in a file or a --fault option: whatever the text,
// a scenario that is taken holds no more faults than allowed, each within its limits and with a text
// that has only printable characters.

#include "apps/inletkernel/FaultScenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsWithinLimits(const FaultScenario::Fault& fault) {
    for (const char c : fault.text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return fault.atSeconds >= 0.0 && fault.atSeconds <= FaultScenario::MaxSeconds &&
           fault.forSeconds >= 0.0 && fault.forSeconds <= FaultScenario::MaxSeconds &&
           fault.text.size() <= FaultScenario::MaxTextLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<FaultScenario> scenario = FaultScenario::Parse(text, error);
    if (!scenario) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (scenario->Faults().size() > FaultScenario::MaxFaults)
        std::abort();
    for (const FaultScenario::Fault& fault : scenario->Faults())
        if (!IsWithinLimits(fault))
            std::abort();
    // The faults are asked for as the simulated LC asks for them.
    for (const FaultScenario::Fault& fault : scenario->Faults())
        (void)scenario->ActiveAt(fault.kind, fault.atSeconds);
    return 0;
}
