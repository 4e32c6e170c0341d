#pragma once
// A dialog template: position and size in dialog units, styles, caption, font and its controls in
// tab order.

#include "platform/resources/ControlTemplate.h"
#include "platform/resources/ResourceId.h"

#include <optional>
#include <string>
#include <vector>

struct DialogTemplate {
    struct Font {
        int pointSize = 0;
        std::string face;
        int weight = 0;
        bool italic = false;
        int charset = 0;

        bool operator==(const Font&) const = default;
    };

    ResourceId id;
    bool extended = false; // written as DIALOGEX
    TemplateRect rect;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::optional<Font> font;
    std::string className;          // CLASS, empty for the standard dialog class
    std::optional<ResourceId> menu; // MENU
    std::vector<ControlTemplate> controls;

    // The first control with that id, or nullptr.
    const ControlTemplate* FindControl(UINT controlId) const;
};
