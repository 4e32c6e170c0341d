#pragma once
// The demo's audit trail step: a field of the open method changed on the pump editor and saved, the
// method's trail read back, and the host's Audit Trail window shown and pictured.

#include <string>

class DemoPictures;
class DemoReport;
class MenuBarPicker;
class OrvantisFrame;
class QtPresentation;

class DemoAuditTrail {
public:
    static constexpr const char* Picture = "11-audit-trail.png";
    static constexpr const char* EditedColumnName = "C18 capillary 150 mm";

    struct Parts {
        DemoReport& report;
        const MenuBarPicker& menus;
        OrvantisFrame& frame;
        DemoPictures& pictures;
        QtPresentation& presentation;
    };

    static void Run(const Parts& parts, const std::string& methodPath);

private:
    static bool EditColumnName(const Parts& parts);
    static void CheckTrail(const Parts& parts, const std::string& methodPath);
    static void ShowWindow(const Parts& parts);
};
