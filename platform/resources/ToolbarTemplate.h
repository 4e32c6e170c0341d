#pragma once
// A toolbar resource: the button size in pixels and the buttons by command id, in order.
// Its pictures are the bitmap resource of the same id.

#include "platform/base/Types.h"
#include "platform/resources/ResourceId.h"

#include <vector>

struct ToolbarTemplate {
    static constexpr UINT kSeparator = 0;

    ResourceId id;
    int buttonWidth = 0;
    int buttonHeight = 0;
    std::vector<UINT> buttons; // kSeparator for a separator
};
