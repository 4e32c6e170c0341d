#pragma once
// A command's texts from the string table entry whose id is the command id: the status-bar prompt
// before the line feed, the tooltip after it.

#include "platform/base/CString.h"

class CommandPrompt {
public:
    // Empty when the table has no entry for the command.
    static CString StatusText(UINT commandId);
    static CString ToolTip(UINT commandId);
};
