/*
 * Seeds the registry and the settings file with starting values, and passes the stored vial range
 * to the process's vial checks. The marker value guards the registry part and the file's mere
 * existence guards the other, so both can be called at every start. ApplyVialRange reads what
 * WriteOnFirstStart stores and so belongs after it.
 */
#include "apps/orvantis/HostDefaults.h"

#include "host/inlet/HostConfiguration.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/VialRange.h"
#include "host/utility/HostSettingsFile.h"
#include "platform/system/AtomicFileWriter.h"

#include <array>
#include <sys/stat.h>
#include <variant>

namespace {

struct Setting {
    std::string path;
    std::variant<int, const char*> value;
};

std::array<Setting, 7> DefaultSettings() {
    const std::string instruments = HostConfiguration::InstrumentsKey;
    const std::string detectors = HostConfiguration::DetectorsKey;
    return {{
        {instruments + "\\PUMP\\Make", "Corvan Mirel"},
        {instruments + "\\AUTOSAMPLER\\Make", "Corvan Mirel"},
        {detectors + "\\Kind1", 1},
        {detectors + "\\Kind2", 1},
        {HostConfiguration::SimultaneousInletsPath, 1},
        {HostDefaults::VialLowPath, 1},
        {HostDefaults::VialHighPath, 96},
    }};
}

bool Write(const Setting& setting) {
    return std::visit([&](auto value) { return WriteRegistryPath(setting.path.c_str(), value) != FALSE; },
                      setting.value);
}

} // namespace

bool HostDefaults::WriteOnFirstStart() {
    int written = 0;
    // A marker that is unreadable or zero counts as a first start.
    if (ReadRegistryPath(WrittenMarkerPath, written) && written != 0)
        return false;
    bool all = true;
    // Write stands before the "&&", so one failed setting does not keep the later ones from being
    // tried.
    for (const Setting& setting : DefaultSettings())
        all = Write(setting) && all;
    // Only a complete set counts as done, so a failed start tries again next time.
    if (all)
        WriteRegistryPath(WrittenMarkerPath, 1);
    return true;
}

void HostDefaults::ApplyVialRange() {
    int low = VialRange::DefaultLow;
    int high = VialRange::DefaultHigh;
    ReadRegistryPath(VialLowPath, low);
    ReadRegistryPath(VialHighPath, high);
    // A stored pair that is refused, as opposed to unreadable, falls back here.
    if (!SetVialRange(low, high))
        SetVialRange();
}

bool HostDefaults::WriteSettingsFileIfMissing(std::string& error) {
    const std::string path = HostSettingsFile::Path();
    struct stat info {};
    // lstat does not follow links, so even a dangling symbolic link counts as an existing file and
    // is left alone.
    if (path.empty() || lstat(path.c_str(), &info) == 0)
        return true;
    const std::string text = std::string("[Acquisition]\nExternalProgram=") + AcquisitionProgram + "\n";
    return AtomicFileWriter::Write(path, text, error);
}
