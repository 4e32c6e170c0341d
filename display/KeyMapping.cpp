/*
 * Translates a Qt key code in three steps: a table of named keys, then letters and digits, then
 * function keys.
 */
#include "display/KeyMapping.h"

#include "platform/window/VirtualKeys.h"

#include <Qt>
#include <array>
#include <utility>

namespace {

// Several Qt keys may share one code: Return and Enter both give VK_RETURN. Backtab gives VK_TAB,
// and the caller must add Shift.
constexpr std::array<std::pair<int, UINT>, 20> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
}};

} // namespace

UINT KeyMapping::VirtualKeyOf(int qtKey) {
    for (const auto& [key, virtualKey] : kNamedKeys) {
        if (key == qtKey)
            return virtualKey;
    }
    // Letters and digits have the same value on both sides, their ASCII code, so a cast is enough.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey);
    // Both ranges run without gaps: F5 is 4 past F1 and gives VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    return 0;
}
