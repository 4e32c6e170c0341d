#pragma once
// Something the viewer shows in a window of its own: a dialog template, or a status window fed with
// a record. Kinds of page are made by ViewerPages from the options.

#include "platform/base/Types.h"

#include <string>

class ViewerPage {
public:
    virtual ~ViewerPage() = default;
    // Makes and shows the page's top-level window; nullptr (and `error` says why) when it can't.
    virtual HWND Open(std::string& error) = 0;
};
