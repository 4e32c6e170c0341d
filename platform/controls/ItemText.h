#pragma once
// Reads one item's text from a combo box or list box by its length and text messages, so the
// wrappers' CString forms ask for the length first and never overrun.

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class ItemText {
public:
    // Empties `text` for no such item.
    static void Read(const CWnd& box, UINT lengthMessage, UINT textMessage, int index, CString& text);
};
