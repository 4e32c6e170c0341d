/*
 * Clicks the pane's tab only when another pane is in front, then asks the frame again, so a click
 * without effect returns false.
 */
#include "apps/orvantis/screen/PanePicker.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "platform/controls/ControlInput.h"

bool PanePicker::Show(const OrvantisFrame& frame, HWND pane) {
    const int tab = frame.PaneTab(pane);
    if (tab < 0)
        return false;
    if (frame.ShownPane() != pane)
        ControlInput::ClickTab(frame.PaneTabs(), tab);
    return frame.ShownPane() == pane;
}
