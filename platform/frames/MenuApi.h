#pragma once
// The classic free functions of menus that concern windows and handles.

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

// The window's menu bar, or null.
HMENU GetMenu(HWND window);
// Gives the window a menu bar (null for none); the window does not own it. Observers are told.
BOOL SetMenu(HWND window, HMENU menu);
// Tells the observers the window's menu bar should be shown again.
BOOL DrawMenuBar(HWND window);
BOOL IsMenu(HMENU menu);
// Destroys the menu with its popups.
BOOL DestroyMenu(HMENU menu);
