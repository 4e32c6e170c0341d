#pragma once
// What changed in a control, as the window observer's WindowStateChanged tells it. The window's text,
// visibility and enabled state have observer calls of their own.

enum class ControlAspect : int {
    Unspecified = 0,
    Check = 1,         // a button's check state (BM_SETCHECK, a click on a check box or radio)
    Pushed = 2,        // a button pressed down or released
    Image = 3,         // the picture of a static or button, or an image list
    Items = 4,         // items of a combo box, list box, list view or tab control added or removed
    Selection = 5,     // the selected item (combo, list box, list view rows, tab)
    DropDown = 6,      // a combo box's list opened or closed
    EditSelection = 7, // the caret or selected range of an edit field
    ReadOnly = 8,      // an edit's read-only state
    Columns = 9,       // a list view's columns (inserted, deleted, resized)
    Cells = 10,        // a list view's cell texts
    Scroll = 11,       // the first visible row of a list view
    Style = 12,        // extended styles of a list view
    Colours = 13,      // colours a control was given to paint with
};

constexpr int AspectCode(ControlAspect aspect) {
    return static_cast<int>(aspect);
}
