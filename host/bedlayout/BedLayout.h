#pragma once
// The autosampler bed: which plate stands on each of its two beds. Kept in the host's registry, one
// text value per bed naming its plate type: "Inlets\BedLayout\Bed1" and "...\Bed2".

#include <array>
#include <string>

struct PlateType {
    const char* name;
    int rows;
    int columns;
};

class BedLayout {
public:
    static constexpr int bedCount = 2;
    static constexpr std::array<PlateType, 3> plateTypes{{
        {"96 Well Plate", 8, 12},
        {"384 Well Plate", 16, 24},
        {"48 Vial Rack", 6, 8},
    }};

    // Every bed holds the first plate type.
    BedLayout();

    // The recorded layout; a bed with nothing valid recorded keeps the default plate.
    static BedLayout Load();
    // TRUE when every bed was written.
    bool Save() const;
    // Whether every bed has a known plate type recorded.
    static bool IsRecorded();

    // bed is 0 or 1. Setting an unknown plate name is refused (false).
    const std::string& PlateOn(int bed) const { return m_plates.at(static_cast<std::size_t>(bed)); }
    bool SetPlateOn(int bed, const std::string& plateName);
    static const PlateType* FindPlateType(const std::string& name);

    bool operator==(const BedLayout&) const = default;

private:
    static std::string BedPath(int bed);
    static bool ReadBed(int bed, std::string& plateName);

    std::array<std::string, bedCount> m_plates;
};
