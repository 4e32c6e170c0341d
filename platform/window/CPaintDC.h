#pragma once
// The device context of WM_PAINT: starts a fresh painting in the window's display list (erasing
// the background first when asked) and marks the window painted when it goes.

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

#include <memory>

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    CPaintDC(CWnd* window, std::shared_ptr<DisplayList> list);

    HWND m_hWnd;
    std::shared_ptr<DisplayList> m_list;
};
