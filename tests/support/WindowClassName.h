#pragma once
// The class name a window was created with, as tests compare it.

#include "platform/window/WindowApi.h"

#include <string>

inline std::string WindowClassName(HWND window) {
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}
