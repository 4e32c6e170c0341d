#pragma once
// Input to the standard controls as a person gives it, on top of the window input: each call
// clicks, types or presses keys at the right places, so the controls produce exactly the messages
// and notifications they produce for a person. Every call ends with the pending messages dispatched.

#include "platform/base/CPoint.h"
#include "platform/base/Types.h"

#include <string_view>

class ControlInput {
public:
    // A click at the centre of a button, check box, radio button or notifying static.
    static void Click(HWND control);
    // Clicks into an edit (or a drop-down combo's field), selects all its text and types `text` over it.
    static void ReplaceText(HWND edit, std::string_view text);
    // Opens the combo box's list with a click, picks the item, which closes the list. FALSE (and the
    // list left closed) for no such item.
    static bool ChooseComboItem(HWND combo, int index);
    static bool ChooseComboItem(HWND combo, std::string_view text);
    // Scrolls the row into view and clicks its first cell; FALSE for no such row.
    static bool SelectListRow(HWND list, int row);
    static bool DoubleClickListRow(HWND list, int row);
    // A click below the last row (or at the bottom of the list when it is full).
    static void ClickListBlank(HWND list);
    static bool ClickListHeader(HWND list, int column);
    // Presses on the row's first cell, moves to `screenTarget` in steps and releases there.
    static bool DragListRow(HWND list, int row, CPoint screenTarget);
    // Scrolls a list box's row into view and clicks it, holding Ctrl or Shift for an extended
    // selection; FALSE for no such row.
    enum class Held { None, Control, Shift };
    static bool ClickListBoxRow(HWND listBox, int row, Held held = Held::None);
    static bool DoubleClickListBoxRow(HWND listBox, int row);
    static bool ClickTab(HWND tab, int index);
    // Gives the control the focus and presses the key.
    static void PressKey(HWND control, UINT virtualKey, bool shift = false);
    // Presses, moves in a few steps and releases the left button, in screen coordinates.
    static void Drag(CPoint screenFrom, CPoint screenTo);
    // A client point of a window on the screen.
    static CPoint ScreenPoint(HWND window, CPoint clientPoint);
};
