#pragma once
// One control of a dialog template: what to create, where (dialog units), with which styles, and the
// initial data of its initialisation block (embedded-control properties, list items).

#include "platform/base/Types.h"
#include "platform/resources/InitialProperty.h"
#include "platform/resources/TemplateRect.h"

#include <string>
#include <vector>

enum class ControlKind {
    Static,
    Button,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    TabControl,
    UpDown,
    ScrollBar,
    Embedded,
    Custom
};

struct ControlTemplate {
    // Ids are 16-bit; a control without an id of its own has 65535.
    static constexpr UINT kNoId = 0xFFFF;

    ControlKind kind = ControlKind::Static;
    // The window class ("Button", "Static", "SysListView32", ...); for an embedded control its class
    // identifier ("{9F9D62F4-...}"), which embeddedClassId repeats.
    std::string className;
    // The caption. A picture given by resource number reads "#127"; ResourceId(text) turns it back.
    std::string text;
    UINT id = kNoId;
    TemplateRect rect;
    // Complete styles: WS_CHILD | WS_VISIBLE and the statement's defaults are already applied.
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string embeddedClassId;
    std::vector<InitialProperty> properties;
    // The initial items of a combo box or list box, in order.
    std::vector<std::string> items;

    // The initial property with that dispatch id or name, or nullptr.
    const InitialProperty* FindProperty(int dispatchId) const;
    const InitialProperty* FindProperty(const std::string& name) const;
};
