#pragma once
// A device context that adds to the window's current painting outside WM_PAINT.

#include "platform/gdi/CDC.h"
#include "platform/window/WindowTypes.h"

#include <memory>

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

private:
    CClientDC(HWND hwnd, std::shared_ptr<DisplayList> list);

    HWND m_hWnd;
    std::shared_ptr<DisplayList> m_list;
};
