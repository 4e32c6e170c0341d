#pragma once
// Shows a message box and gives the chosen button (IDOK, IDYES, ...). The presentation installs a
// real one, tests a scripted one; the session's default answers without asking anyone.

#include "platform/base/Types.h"

#include <string>

class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler() = default;
    virtual int Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) = 0;
};
