#pragma once
// The dialog keys: Tab and Shift+Tab move the focus through the tab order, Enter presses the
// focused push button or the default button, Escape presses Cancel. Controls that ask for a key
// (WM_GETDLGCODE) keep it.

#include "platform/window/WindowTypes.h"

class CWnd;

class DialogKeyboard {
public:
    // TRUE when the key message was taken for `dialog`. With `navigationOnly`, Enter and Escape are
    // left to the windows around (a dialog embedded in another).
    static BOOL Process(CWnd& dialog, const MSG& message, bool navigationOnly);

private:
    static bool MoveFocus(CWnd& dialog, HWND focus);
    static void PressButton(CWnd& dialog, UINT id);
    static void PressDefaultButton(CWnd& dialog, HWND focus);
};
