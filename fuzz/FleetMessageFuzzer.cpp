// Messages on the lab's topics as the fleet view receives them from anyone who may publish there:
// the first byte chooses the topic (status, event, online, or a foreign one), the rest is the
// payload, taken by the model and shown as its text table.

#include "apps/fleet/FleetModel.h"
#include "apps/fleet/FleetTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static constexpr const char* topics[] = {"lab/LC-1/status", "lab/LC-1/event", "lab/LC-1/online",
                                             "lab/LC-1/other"};
    const char* topic = topics[data[0] % 4];
    const std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);
    FleetModel model("lab", std::chrono::milliseconds(5000));
    const auto now = FleetModel::Clock::now();
    model.Take(topic, payload, (data[0] & 4) != 0, now);
    // A second message on the same instrument meets the state the first one left.
    model.Take("lab/LC-1/event", payload, false, now);
    (void)FleetTable::Format(model.Rows(now));
    return 0;
}
