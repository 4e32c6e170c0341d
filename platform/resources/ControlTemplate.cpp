/*
 * Looks up a control's initial properties by dispatch id or by name, returning a pointer into the
 * properties vector that lasts only until that vector changes.
 */
#include "platform/resources/ControlTemplate.h"

#include "platform/base/AsciiText.h"

#include <algorithm>

const InitialProperty* ControlTemplate::FindProperty(int dispatchId) const {
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const InitialProperty& p) { return p.dispatchId == dispatchId; });
    return found == properties.end() ? nullptr : &*found;
}

const InitialProperty* ControlTemplate::FindProperty(const std::string& propertyName) const {
    const auto found = std::find_if(properties.begin(), properties.end(), [&](const InitialProperty& p) {
        // A property with a dispatch id is skipped even if its name matches; letter case is
        // ignored.
        return !p.dispatchId && AsciiText::EqualNoCase(p.name, propertyName);
    });
    return found == properties.end() ? nullptr : &*found;
}
