/*
 * Holds a plate name for each bed and moves the names to and from the registry. A name is checked
 * against plateTypes both when read and when set, so m_plates holds only known names.
 */
#include "host/bedlayout/BedLayout.h"

#include "host/inlet/HostRegistry.h"

BedLayout::BedLayout() {
    m_plates.fill(plateTypes.front().name);
}

// Beds count from 0 in the code and from 1 in the registry: bed 0 gives "Inlets\BedLayout\Bed1".
std::string BedLayout::BedPath(int bed) {
    return "Inlets\\BedLayout\\Bed" + std::to_string(bed + 1);
}

bool BedLayout::ReadBed(int bed, std::string& plateName) {
    CString text;
    if (!ReadRegistryPath(BedPath(bed).c_str(), text) || FindPlateType(text.GetStdString()) == nullptr)
        return false;
    // Assigned only on success, which lets Load pass in the default-filled element and keep it
    // otherwise.
    plateName = text.GetStdString();
    return true;
}

BedLayout BedLayout::Load() {
    BedLayout layout;
    for (int bed = 0; bed < bedCount; ++bed)
        ReadBed(bed, layout.m_plates[static_cast<std::size_t>(bed)]);
    return layout;
}

bool BedLayout::Save() const {
    bool written = true;
    // The write stands before `&&`, so a failed bed does not stop the next from being written.
    for (int bed = 0; bed < bedCount; ++bed)
        written = WriteRegistryPath(BedPath(bed).c_str(), PlateOn(bed).c_str()) && written;
    return written;
}

bool BedLayout::IsRecorded() {
    std::string plateName;
    for (int bed = 0; bed < bedCount; ++bed) {
        if (!ReadBed(bed, plateName))
            return false;
    }
    return true;
}

bool BedLayout::SetPlateOn(int bed, const std::string& plateName) {
    if (bed < 0 || bed >= bedCount || FindPlateType(plateName) == nullptr)
        return false;
    m_plates[static_cast<std::size_t>(bed)] = plateName;
    return true;
}

const PlateType* BedLayout::FindPlateType(const std::string& name) {
    for (const PlateType& type : plateTypes) {
        if (name == type.name)
            return &type;
    }
    return nullptr;
}
