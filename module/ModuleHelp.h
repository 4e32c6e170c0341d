#pragma once
// How the module's views open a topic of their help file: the application's help file is pointed at
// the view's for the request and put back afterwards, also when showing the help fails by an
// exception, so it never keeps naming the view's file or a text that went away.

#include "platform/base/CString.h"

class ModuleHelp {
public:
    // Nonzero when the request was made; 0, and nothing shown, for an empty help file name.
    static BOOL ShowTopic(const CString& helpFile, UINT command, UINT topic);
};
