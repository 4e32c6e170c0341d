/*
 * Searches the controls in tab order, so among controls sharing an id, such as kNoId, the first
 * wins.
 */
#include "platform/resources/DialogTemplate.h"

#include <algorithm>

const ControlTemplate* DialogTemplate::FindControl(UINT controlId) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlTemplate& control) { return control.id == controlId; });
    return found == controls.end() ? nullptr : &*found;
}
