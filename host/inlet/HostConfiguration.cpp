/*
 * Each configuration query builds a path below a fixed key and reads it afresh through
 * ReadRegistryPath, with nothing cached here; the scan state goes through a shared status item
 * instead.
 */
#include "host/inlet/HostConfiguration.h"

#include "host/inlet/HostRegistry.h"
#include "host/sharedstatus/OrvStatus.h"

#include <algorithm>
#include <cstring>
#include <string>

bool HostConfiguration::IsValidKeyName(LPCTSTR name) {
    if (name == nullptr || *name == '\0')
        return false;
    const std::size_t length = std::strlen(name);
    return length <= 255 && std::strchr(name, '\\') == nullptr;
}

int GetAcquisitionScanStatus() {
    int state = 0;
    OrvStatusGetInt(HostConfiguration::AcquisitionScanStatusItem, &state);
    return state;
}

BOOL SetAcquisitionScanStatus(int state) {
    return OrvStatusSetInt(HostConfiguration::AcquisitionScanStatusItem, state);
}

int GetNumberOfDetectors(int kind) {
    if (kind < 1)
        return 0;
    const std::string path = std::string(HostConfiguration::DetectorsKey) + "\\Kind" + std::to_string(kind);
    int count = 0;
    // A failed read leaves count at its starting 0, so the result needs no check; a stored -3 is
    // raised to 0 below.
    ReadRegistryPath(path.c_str(), count);
    return std::max(count, 0);
}

int GetTotalSimultaneousInlets() {
    int count = 1;
    ReadRegistryPath(HostConfiguration::SimultaneousInletsPath, count);
    return std::max(count, 0);
}

BOOL RegGetInstrumentMake(LPCTSTR instrumentKey, CString& make) {
    make.Empty();
    // A backslash in the slot name would add a level to the path and read another key's value.
    if (!HostConfiguration::IsValidKeyName(instrumentKey))
        return FALSE;
    const std::string path = std::string(HostConfiguration::InstrumentsKey) + "\\" + instrumentKey + "\\Make";
    if (!ReadRegistryPath(path.c_str(), make))
        make.Empty();
    return make.IsEmpty() ? FALSE : TRUE;
}
