#pragma once
// What a presentation is told about menus. Every call comes after the change; a destroyed menu can
// no longer be read.

#include "platform/base/CPoint.h"
#include "platform/window/WindowTypes.h"

class MenuObserver {
public:
    virtual ~MenuObserver() = default;

    virtual void MenuCreated(HMENU) {}
    virtual void MenuDestroyed(HMENU) {}
    // Items added, removed, retitled, enabled, disabled, checked or unchecked.
    virtual void MenuChanged(HMENU) {}
};
